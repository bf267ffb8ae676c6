// The SDL handles the graphics service keeps, and the format of its pictures.
#ifndef KELMARIS_PLATFORM_GRAPHICS_SDL_HANDLES_H
#define KELMARIS_PLATFORM_GRAPHICS_SDL_HANDLES_H

#include <SDL.h>

#include "platform/library/sdl_owners.h"

namespace kel::graphics {

using library::UniqueRenderer;
using library::UniqueSurface;
using library::UniqueTexture;

// Every picture of the layer is kept in this format: 0x00RRGGBB per pixel.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_XRGB8888;

// A black picture of that format, or null.
UniqueSurface MakeSurface(int width, int height);

}  // namespace kel::graphics

#endif
