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

}  // namespace

std::string SpoolerText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        uint8_t b = static_cast<uint8_t>(bytes[i]);
        if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        if (b == '\n' || b == '\f' || b == '\t') {
            text += static_cast<char>(b);
        } else if (b >= 32 && b != 127) {
            AppendUtf8(text, b == 255 ? U' ' : Cp437ToUnicode(b));
        }
    }
    return text;
}

PrintSpooler::~PrintSpooler() {
    Reap();
}

bool PrintSpooler::Print(int port, std::string_view bytes) {
    Reap();
    if (port < 1 || port > 4) {
        return false;
    }
    std::string unit = std::to_string(port - 1);
    for (const std::string& path : {DeviceRoot + "/lp" + unit, DeviceRoot + "/usb/lp" + unit}) {
        if (access(path.c_str(), W_OK) == 0) {
            return WriteDevice(path, bytes);
        }
    }
    return Spool(bytes);
}

bool PrintSpooler::WriteDevice(const std::string& path, std::string_view bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_APPEND);
    if (fd < 0) {
        return false;
    }
    bool ok = WriteAll(fd, bytes, DeviceStallMs);
    return close(fd) == 0 && ok;
}

bool PrintSpooler::Spool(std::string_view bytes) {
    // The job goes to lp's standard input from an anonymous in-memory file, so a large job
    // never blocks on a pipe and nothing is left behind on disk.
    int job = memfd_create("zentavo-print", MFD_CLOEXEC);
    if (job < 0) {
        return false;
    }
    std::string text = SpoolerText(bytes);
    if (!WriteAll(job, text, 0) || lseek(job, 0, SEEK_SET) != 0) {
        close(job);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, job, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own process group: a hang-up of our terminal does not cancel the job.
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    char lp[] = "lp";
    char silent[] = "-s";
    char* argv[] = {lp, silent, nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, "lp", &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(job);
    if (error != 0) {
        return false;
    }
    // lp normally finishes at once; a refusal (no printer, no scheduler) is reported as
    // failure. A slow lp is left to finish on its own and reaped later.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(SpoolerWaitMs);
    do {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (done < 0 && errno != EINTR) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < deadline);
    children_.push_back(pid);
    return true;
}

void PrintSpooler::Reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

}  // namespace zentavo
