// The second-copy lock lives where every copy of the player's meets.
#include "platform/backend/backend.h"
#include "platform/library/instance_lock.h"

namespace kel::backend {

std::optional<std::string> InstanceLockFolder(std::string* error) {
    return library::UserRuntimeFolder(error);
}

}  // namespace kel::backend
