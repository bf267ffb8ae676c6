// The draw state every draw is made with, and the draw target it goes to.
#ifndef KELMARIS_PLATFORM_GRAPHICS_DRAW_STATE_H
#define KELMARIS_PLATFORM_GRAPHICS_DRAW_STATE_H

#include <cstdint>

#include "platform/graphics/picture.h"

namespace kel::graphics {

struct Rgb {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
};

struct DrawState {
    bool blending = false;
    uint8_t alpha = 255;  // used only while blending
    Rgb brightness;
    bool bilinear = false;
};

const DrawState& CurrentDrawState();
void ResetDrawState();

// The colour code 0x00RRGGBB as a colour times the brightness.
Rgb Brightened(uint32_t colour);
// The alpha of the next draw: 255 without blending.
uint8_t DrawAlpha();
// True when the next draw would leave every pixel as it is.
bool DrawIsInvisible();

// The canvas of the current draw target, ready to be drawn into, or null
// before the screens exist. overwritten, when given, is a rectangle whose
// every pixel the draw sets without looking at what was there: when it
// covers the whole target, what the target held need not be made current.
Canvas* TargetCanvas(const SDL_Rect* overwritten = nullptr);

// Copies area of picture into the current draw target, scaled into dst and
// turned clockwise by angleDegrees about dst's centre, with the draw state's
// blending, the given tint (a colour times the brightness) and, when
// transparent, without the pixels of the picture's colour key.
void CopyToTarget(Picture& picture, const SDL_Rect& area, const SDL_FRect& dst, double angleDegrees,
                  bool mirrored, bool transparent, Rgb tint);

}  // namespace kel::graphics

#endif
