#include "platform/library/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace kel::library {
namespace {

// In the working directory, next to the save file it protects.
constexpr const char* kLockFileName = ".Kelmaris.lock";
int g_lockFd = -1;

}  // namespace

LockResult AcquireInstanceLock() {
    if (g_lockFd >= 0) return LockResult::kAcquired;
    int fd = open(kLockFileName, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return LockResult::kUnavailable;
    // flock belongs to the open file, so the kernel drops it when the
    // process ends in any way; a crashed copy never blocks the next one.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool held = errno == EWOULDBLOCK;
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

}  // namespace kel::library
