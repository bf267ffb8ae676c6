#include "platform/library/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace kel::library {
namespace {

constexpr const char* kLockFileName = "Kelmaris.lock";
int g_lockFd = -1;

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

LockResult AcquireInstanceLock(const std::string& folder, std::string* error) {
    if (g_lockFd >= 0) return LockResult::kAcquired;
    const std::string path = folder + "/" + kLockFileName;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        if (error) *error = SystemError(path);
        return LockResult::kUnavailable;
    }
    // flock belongs to the open file, so the kernel drops it when the
    // process ends in any way; a crashed copy never blocks the next one.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        if (!held && error) *error = SystemError(path);
        close(fd);
        return held ? LockResult::kHeldByAnotherCopy : LockResult::kUnavailable;
    }
    g_lockFd = fd;
    return LockResult::kAcquired;
}

void ReleaseInstanceLock() {
    if (g_lockFd < 0) return;
    // Closing, not unlocking: a forked child that shares the open file
    // must not take the lock away from its parent.
    close(g_lockFd);
    g_lockFd = -1;
}

std::optional<std::string> UserRuntimeFolder(std::string* error) {
    // Only an absolute path counts, as for every program that reads it.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') return std::string(runtime);
    return PrivateFolderIn("/tmp", error);
}

std::optional<std::string> PrivateFolderIn(const std::string& base, std::string* error) {
    const std::string folder = base + "/kelmaris-" + std::to_string(geteuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        if (error) *error = SystemError(folder);
        return std::nullopt;
    }
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0) {
        if (error) *error = SystemError(folder);
        return std::nullopt;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid() || (info.st_mode & 077) != 0) {
        if (error) *error = folder + " is not a folder of this user's own";
        return std::nullopt;
    }
    return folder;
}

}  // namespace kel::library
