// The window's parts that the event pump needs.
#ifndef KELMARIS_PLATFORM_BACKEND_SDL_SDL_DISPLAY_H
#define KELMARIS_PLATFORM_BACKEND_SDL_SDL_DISPLAY_H

#include <cstdint>

namespace kel::sdl {

// The id of the main window's SDL window, 0 when none is open.
uint32_t MainWindowId();

// Sets the clock to 0: it counts from the start of the library.
void StartClock();

// Shows the last presented picture again (after the window was uncovered).
void RedrawLastPicture();

}  // namespace kel::sdl

#endif
