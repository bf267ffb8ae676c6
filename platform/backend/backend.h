// What a backend gives the shared services: the main window or full screen,
// presenting, events, the clock and the audio device. Exactly one backend
// (sdl or headless) is linked into a program.
#ifndef KELMARIS_PLATFORM_BACKEND_BACKEND_H
#define KELMARIS_PLATFORM_BACKEND_BACKEND_H

#include <cstdint>
#include <optional>
#include <string>

namespace kel::backend {

// Opens the main window (windowed) or the full screen for a picture of
// width x height pixels. False with a reason on failure.
bool OpenDisplay(int width, int height, bool windowed, std::string* error);
void CloseDisplay();

// Shows a picture: width x height pixels, 0x00RRGGBB, rows pitchBytes apart.
void Present(const uint32_t* pixels, int width, int height, int pitchBytes);

void SetCaption(const char* utf8);

// Processes pending events (keys and typed characters go to the input
// service). 0, or -1 once the main window has been closed. Waits, and does
// not return, while the main window is inactive.
int PumpMessages();

// Called by GetKeyStateTable just before it fills the table: the sdl
// backend processes pending events there (and waits while the window is
// inactive); the headless backend ends its scripted frame there.
void BeforeKeyRead();
// Processes pending events for ClearCharInput without reporting anything;
// in the headless backend it costs no time and is not counted as a pump.
void ProcessPendingEvents();

// The local date and time: the system's (sdl), or a fixed date plus the
// virtual time that has passed (headless), so that tests are repeatable.
struct LocalTime {
    int year, month, day, hour, minute, second;
};
LocalTime ReadLocalTime();

// Milliseconds since the library started, wrapping at 32 bits.
uint32_t NowMs();
void SleepMs(unsigned int ms);

// The audio device. The sound service's mixer fills interleaved stereo
// 16-bit frames at the given rate; the backend calls it from its device
// (sdl) or as virtual time passes (headless). False when there is no device;
// the game then runs silent.
using MixCallback = void (*)(int16_t* stereoFrames, int frameCount);
bool OpenAudio(int sampleRate, MixCallback mix, std::string* error);
void CloseAudio();
// Held while the mixer's shared state is changed from the game's thread.
void LockAudio();
void UnlockAudio();

// The folder of the lock that keeps a second copy of the game from running:
// the user's runtime folder (sdl), so that a copy started from any folder
// meets the first; the working folder (headless), so that tests running
// side by side, each in a folder of its own, never meet. Nothing, with the
// reason, when there is none.
std::optional<std::string> InstanceLockFolder(std::string* error);

// The seed of GetRandomUpTo's generator, taken when the library starts:
// from the time in the sdl backend, fixed (and settable) in the headless one.
uint32_t InitialRandomSeed();

}  // namespace kel::backend

#endif
