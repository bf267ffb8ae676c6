// Owning handles for the SDL objects the graphics service keeps.
#ifndef KELMARIS_PLATFORM_GRAPHICS_SDL_HANDLES_H
#define KELMARIS_PLATFORM_GRAPHICS_SDL_HANDLES_H

#include <SDL.h>

#include <memory>

namespace kel::graphics {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

using UniqueSurface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using UniqueRenderer = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using UniqueTexture = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Every picture of the layer is kept in this format: 0x00RRGGBB per pixel.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_XRGB8888;

// A black picture of that format, or null.
UniqueSurface MakeSurface(int width, int height);

}  // namespace kel::graphics

#endif
