// The colour key given to pictures as they are loaded or made.
#ifndef KELMARIS_PLATFORM_GRAPHICS_TRANSPARENT_COLOUR_H
#define KELMARIS_PLATFORM_GRAPHICS_TRANSPARENT_COLOUR_H

#include <cstdint>

namespace kel::graphics {

// 0x00RRGGBB; black until SetTransparentColor.
uint32_t TransparentColour();
void ResetTransparentColour();

}  // namespace kel::graphics

#endif
