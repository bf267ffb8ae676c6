// SDL's scan codes (USB usages) to the PC keyboard's scan codes of set 1,
// which index the game's key-state table.
#ifndef KELMARIS_PLATFORM_BACKEND_SDL_SCANCODE_MAP_H
#define KELMARIS_PLATFORM_BACKEND_SDL_SCANCODE_MAP_H

namespace kel::sdl {

// 0 for a key the PC keyboard has no code for.
int PcScanCodeFromSdl(int sdlScancode);

}  // namespace kel::sdl

#endif
