// The second-copy lock of a test lives in its working folder: tests run side
// by side, each in a folder of its own, and copies started by one test from
// the same folder still meet.
#include "platform/backend/backend.h"

namespace kel::backend {

std::optional<std::string> InstanceLockFolder(std::string* /*error*/) { return std::string("."); }

}  // namespace kel::backend
