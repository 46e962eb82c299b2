#include "platform/terminal/print_spooler.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/cp437.h"

extern char** environ;

namespace zentavo {

namespace {

// A printer that stops taking bytes for this long (offline, out of paper) fails the job.
constexpr int DeviceStallMs = 5000;

bool WriteAll(int fd, std::string_view bytes, int stallMs) {
    while (!bytes.empty()) {
        ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && errno != EAGAIN) {
            return false;
        }
        pollfd p{fd, POLLOUT, 0};
        if (poll(&p, 1, stallMs) <= 0) {
            return false;
        }
    }
    return true;
}

PrintResult Failed(std::string reason) {
    return {PrintOutcome::Failed, std::move(reason)};
}

// The raw bytes to an opened device, which is closed afterwards.
PrintResult WriteDevice(int fd, const std::string& path, std::string_view bytes) {
    const bool written = WriteAll(fd, bytes, DeviceStallMs);
    const int error = errno;
    if (close(fd) != 0 || !written) {
        return Failed("The printer at " + path + " stopped taking data (" +
                      std::strerror(written ? errno : error) + ").");
    }
    return {};
}

int OpenDevice(const std::string& path) {
    return open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_APPEND);
}

// What lp wrote to its error output: the first line, without the trailing blanks.
std::string FirstLine(int fd) {
    char text[200];
    const ssize_t n = pread(fd, text, sizeof text, 0);
    if (n <= 0)
        return {};
    std::string line(text, static_cast<size_t>(n));
    line.erase(std::min(line.find('\n'), line.size()));
    line.erase(line.find_last_not_of(" \r\t") + 1);
    return line;
}

// The reason for an lp run that ended badly.
std::string LpFailure(int status, int errors) {
    std::string message = FirstLine(errors);
    if (!message.empty())
        return message;
    if (WIFSIGNALED(status))
        return "The print command lp was stopped by signal " + std::to_string(WTERMSIG(status)) +
               ".";
    return "The print command lp failed (exit status " + std::to_string(WEXITSTATUS(status)) + ").";
}

}  // namespace

std::string PrinterVariable(int port) {
    return port == 1 ? "ZENTAVO_PRINTER" : "ZENTAVO_PRINTER" + std::to_string(port);
}

ByteBuffer SpoolerText(std::string_view bytes) {
    // Measured first, so that the memory is asked for once, without risking an abort.
    const auto convert = [bytes](auto&& put) {
        std::string character;
        for (size_t i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<uint8_t>(bytes[i]);
            if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                continue;
            character.clear();
            if (b == '\n' || b == '\f' || b == '\t') {
                character += static_cast<char>(b);
            } else if (b >= 32 && b != 127) {
                AppendUtf8(character, b == 255 ? U' ' : Cp437ToUnicode(b));
            }
            put(std::string_view(character));
        }
    };
    size_t size = 0;
    convert([&](std::string_view piece) { size += piece.size(); });
    ByteBuffer text(size);
    convert([&](std::string_view piece) { text.Append(piece); });
    return text;
}

PrintSpooler::~PrintSpooler() {
    Reap();
}

PrintResult PrintSpooler::Print(int port, std::string_view bytes) {
    Reap();
    if (port < 1 || port > 4)
        return Failed("There is no printer port " + std::to_string(port) + ".");
    const char* named = std::getenv(PrinterVariable(port).c_str());
    const std::string target = named != nullptr ? named : "";
    if (target.starts_with('/')) {
        const int fd = OpenDevice(target);
        if (fd < 0)
            return Failed("Cannot open the printer " + target + " (" + std::strerror(errno) + ").");
        return WriteDevice(fd, target, bytes);
    }
    if (!target.empty())
        return Spool(bytes, target);
    const std::string unit = std::to_string(port - 1);
    for (const std::string& path : {DeviceRoot + "/lp" + unit, DeviceRoot + "/usb/lp" + unit}) {
        // A device that is there but cannot be opened (no permission, no printer attached)
        // leaves the job to the spooler, which may still reach a printer.
        const int fd = OpenDevice(path);
        if (fd >= 0)
            return WriteDevice(fd, path, bytes);
    }
    return Spool(bytes, "");
}

namespace {

// The job and lp's complaints, each in an anonymous in-memory file: a large job never blocks
// on a pipe and nothing is left behind on disk.
struct JobFiles {
    int Job = memfd_create("zentavo-print", MFD_CLOEXEC);
    int Errors = memfd_create("zentavo-lp-errors", MFD_CLOEXEC);

    JobFiles() = default;
    JobFiles(const JobFiles&) = delete;
    JobFiles& operator=(const JobFiles&) = delete;
    ~JobFiles() {
        for (int fd : {Job, Errors}) {
            if (fd >= 0)
                close(fd);
        }
    }
};

// Starts `lp -s [-d queue]` reading the job, its output discarded and its complaints kept;
// 0 or the errno of the failed start.
int StartLp(const JobFiles& files, const std::string& queue, pid_t& pid) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, files.Job, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, files.Errors, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own process group: a hang-up of our terminal does not cancel the job.
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    std::vector<std::string> words = {"lp", "-s"};
    if (!queue.empty()) {
        words.emplace_back("-d");
        words.push_back(queue);
    }
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int error = posix_spawnp(&pid, "lp", &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

PrintResult StartFailure(int error) {
    if (error == ENOENT)
        return Failed("No printer device, and the print command lp is not installed.");
    return Failed(std::string("Cannot start the print command lp (") + std::strerror(error) + ").");
}

// Waits up to waitMs for lp to end; true with its result when it did, false while it runs on.
bool AwaitLp(pid_t pid, int errors, int waitMs, PrintResult& result) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    do {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                result = Failed(LpFailure(status, errors));
            return true;
        }
        if (done < 0 && errno != EINTR) {
            result = Failed(std::string("Lost track of the print command lp (") +
                            std::strerror(errno) + ").");
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

}  // namespace

PrintResult PrintSpooler::Spool(std::string_view bytes, const std::string& queue) {
    const JobFiles files;
    const ByteBuffer text = SpoolerText(bytes);
    if (!text.Ok())
        return Failed("There is not enough memory for the print job.");
    if (files.Job < 0 || files.Errors < 0 || !WriteAll(files.Job, text.View(), 0) ||
        lseek(files.Job, 0, SEEK_SET) != 0) {
        return Failed("Cannot prepare the print job (" + std::string(std::strerror(errno)) + ").");
    }
    pid_t pid = 0;
    if (const int error = StartLp(files, queue, pid); error != 0)
        return StartFailure(error);
    // lp normally finishes at once. A slow one (a busy scheduler) is left to finish on its
    // own: the program never waits on it for more than a moment.
    PrintResult result;
    if (AwaitLp(pid, files.Errors, SpoolerWaitMs, result))
        return result;
    children_.push_back(pid);
    return {PrintOutcome::Background, {}};
}

void PrintSpooler::Reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

}  // namespace zentavo
