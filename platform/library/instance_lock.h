// The advisory lock that keeps a second copy of the game, started in the
// same working directory, from running next to the first.
#ifndef KELMARIS_PLATFORM_LIBRARY_INSTANCE_LOCK_H
#define KELMARIS_PLATFORM_LIBRARY_INSTANCE_LOCK_H

namespace kel::library {

enum class LockResult {
    kAcquired,
    kHeldByAnotherCopy,
    kUnavailable,  // the lock file cannot be made (a read-only folder)
};

LockResult AcquireInstanceLock();
void ReleaseInstanceLock();

}  // namespace kel::library

#endif
