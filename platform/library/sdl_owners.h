// Owning handles for the SDL objects the layer keeps, in the graphics
// service and in the sdl backend alike: each is freed by SDL's own call when
// its owner lets it go.
#ifndef KELMARIS_PLATFORM_LIBRARY_SDL_OWNERS_H
#define KELMARIS_PLATFORM_LIBRARY_SDL_OWNERS_H

#include <SDL.h>

#include <memory>

namespace kel::library {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using UniqueWindow = std::unique_ptr<SDL_Window, SdlDeleter>;
using UniqueRenderer = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using UniqueTexture = std::unique_ptr<SDL_Texture, SdlDeleter>;
using UniqueSurface = std::unique_ptr<SDL_Surface, SdlDeleter>;

}  // namespace kel::library

#endif
