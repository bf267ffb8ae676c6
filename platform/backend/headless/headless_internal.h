// Shared inside the headless backend: how its parts reset and how virtual
// time reaches the audio mixer.
#ifndef KELMARIS_PLATFORM_BACKEND_HEADLESS_HEADLESS_INTERNAL_H
#define KELMARIS_PLATFORM_BACKEND_HEADLESS_HEADLESS_INTERNAL_H

#include <cstdint>

namespace headless::internal {

void ResetClockAndScript();
void ResetDisplay();
void ResetAudio();
void ResetLog();

// Runs the mixer for ms of virtual time that has just passed.
void AdvanceAudio(uint32_t ms);

}  // namespace headless::internal

#endif
