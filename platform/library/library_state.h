// The library's own start-up state, shared inside the layer.
#ifndef KELMARIS_PLATFORM_LIBRARY_LIBRARY_STATE_H
#define KELMARIS_PLATFORM_LIBRARY_LIBRARY_STATE_H

#include <cstdint>

namespace kel::library {

bool Started();

// Ends the library if it was started and forgets the window, screen-mode
// and caption requests; the headless backend's Reset calls it so that each
// test starts from a process that has not started the library.
void ResetLibraryState();

// Seeds GetRandomUpTo's generator (InitLibrary does, from the backend).
void SeedRandom(uint32_t seed);

}  // namespace kel::library

#endif
