#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zentavo {
namespace {

// Writes everything, going on after partial writes and interruptions; false with errno set.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The temporary file is created private. The saved file gets the permissions and owner of
// the file it replaces (a private 0600 file stays private), else those any new file of the
// user's would.
bool TakeOver(int fd, const std::string& path) {
    struct stat old {};
    if (stat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) {
        const mode_t mask = umask(0);
        umask(mask);
        return fchmod(fd, static_cast<mode_t>(0666 & ~mask)) == 0;
    }
    // Giving a file away needs privileges the user may lack; the mode is kept regardless.
    if (fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM)
        return false;
    return fchmod(fd, old.st_mode & 07777) == 0;
}

}  // namespace

bool RegularFileExists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& reason) {
    std::string temporary = path + "-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    int error = 0;
    if (!WriteAll(fd, bytes) || !TakeOver(fd, path) || fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        reason = std::strerror(error);
        return false;
    }
    return true;
}

}  // namespace zentavo
