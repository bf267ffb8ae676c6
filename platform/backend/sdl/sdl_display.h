// The window's parts that the event pump needs, and the clock's.
#ifndef KELMARIS_PLATFORM_BACKEND_SDL_SDL_DISPLAY_H
#define KELMARIS_PLATFORM_BACKEND_SDL_SDL_DISPLAY_H

#include <chrono>
#include <cstdint>

namespace kel::sdl {

// The id of the main window's SDL window, 0 when none is open.
uint32_t MainWindowId();

// The file descriptor of the connection to the X server, -1 when the video
// driver is not X11 or no window is open.
int DisplayConnectionFd();

// The window has a new size: the next present paints the framebuffer anew.
void WindowSizeChanged();

// Shows the last presented picture again (after the window was uncovered).
void RedrawLastPicture();

// Sets the clock to 0: it counts from the start of the library.
void StartClock();

// When the millisecond clock next moves on.
std::chrono::steady_clock::time_point NextMillisecond();

}  // namespace kel::sdl

#endif
