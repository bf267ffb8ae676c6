// Layer operations that a test makes fail, to reach the game's handling of
// failures that never happen on a working machine. The headless backend
// installs the probe; without one (the sdl backend) nothing is made to fail.
#ifndef KELMARIS_PLATFORM_LIBRARY_FORCED_FAILURES_H
#define KELMARIS_PLATFORM_LIBRARY_FORCED_FAILURES_H

namespace kel::library {

using FailureProbe = bool (*)(const char* operation);
void SetFailureProbe(FailureProbe probe);

// True when the installed probe asks the named operation to fail.
bool FailureForced(const char* operation);

}  // namespace kel::library

#endif
