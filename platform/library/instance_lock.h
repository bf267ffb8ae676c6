// The advisory lock that keeps a second copy of the game from running next
// to the first, and the user's runtime folder that holds it.
#ifndef KELMARIS_PLATFORM_LIBRARY_INSTANCE_LOCK_H
#define KELMARIS_PLATFORM_LIBRARY_INSTANCE_LOCK_H

#include <optional>
#include <string>

namespace kel::library {

enum class LockResult {
    kAcquired,
    kHeldByAnotherCopy,
    kUnavailable,  // no lock can be had there; error says why
};

// Takes the lock file in folder; it is kept until ReleaseInstanceLock or the
// end of the process, however the process ends.
LockResult AcquireInstanceLock(const std::string& folder, std::string* error);
void ReleaseInstanceLock();

// Where every copy of one user meets, wherever it was started from:
// $XDG_RUNTIME_DIR, or without one the private folder in /tmp.
std::optional<std::string> UserRuntimeFolder(std::string* error);

// base/kelmaris-<uid>, made with mode 0700 when missing, and taken only
// while it is a directory of this user that nobody else may enter: another
// user must not be able to hold the lock in the player's place.
std::optional<std::string> PrivateFolderIn(const std::string& base, std::string* error);

}  // namespace kel::library

#endif
