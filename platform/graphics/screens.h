// The screens the library owns: the back screen the game draws into and the
// front screen that is shown.
#ifndef KELMARIS_PLATFORM_GRAPHICS_SCREENS_H
#define KELMARIS_PLATFORM_GRAPHICS_SCREENS_H

#include <cstdint>

namespace kel::graphics {

// Called by InitLibrary with the screen size (320x240, or 640x480 in the
// enlarged modes); both screens start black. False on failure.
bool InitScreens(int width, int height);
void ShutdownScreens();

// 0x00RRGGBB of a pixel of SCREEN_BACK, SCREEN_FRONT or a graphic handle;
// 0 outside it or for an invalid handle.
uint32_t ReadPixel(int screen, int x, int y);

}  // namespace kel::graphics

#endif
