// The draw state calls, and the one copy every picture and glyph draw ends in.
#include "platform/graphics/draw_state.h"

#include <algorithm>

#include "platform/platform.h"

namespace kel::graphics {
namespace {

DrawState g_state;

uint8_t Clamp255(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

uint8_t Scaled(int channel, uint8_t by) { return static_cast<uint8_t>(channel * by / 255); }

}  // namespace

const DrawState& CurrentDrawState() { return g_state; }

void ResetDrawState() { g_state = DrawState{}; }

Rgb Brightened(uint32_t colour) {
    return Rgb{Scaled((colour >> 16) & 0xFF, g_state.brightness.r),
               Scaled((colour >> 8) & 0xFF, g_state.brightness.g),
               Scaled(colour & 0xFF, g_state.brightness.b)};
}

uint8_t DrawAlpha() { return g_state.blending ? g_state.alpha : 255; }

bool DrawIsInvisible() { return g_state.blending && g_state.alpha == 0; }

void CopyToTarget(Picture& picture, const SDL_Rect& area, const SDL_FRect& dst,
                  double angleDegrees, bool mirrored, bool transparent, Rgb tint) {
    Canvas* target = TargetCanvas();
    if (!target || DrawIsInvisible()) return;
    if (area.w <= 0 || area.h <= 0 || !(dst.w > 0) || !(dst.h > 0)) return;
    SDL_Texture* texture = picture.TextureFor(*target, transparent);
    if (!texture) return;

    const uint8_t alpha = DrawAlpha();
    SDL_SetTextureBlendMode(texture,
                            transparent || alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureScaleMode(texture,
                            g_state.bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);

    SDL_Renderer* renderer = target->renderer.get();
    if (angleDegrees == 0.0 && !mirrored) {
        SDL_RenderCopyF(renderer, texture, &area, &dst);
    } else {
        SDL_RenderCopyExF(renderer, texture, &area, &dst, angleDegrees, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    target->MarkChanged();
}

}  // namespace kel::graphics

using namespace kel::graphics;

unsigned int GetColorValue(int r, int g, int b) {
    return (static_cast<unsigned int>(Clamp255(r)) << 16) |
           (static_cast<unsigned int>(Clamp255(g)) << 8) | Clamp255(b);
}

int SetDrawBlendMode(int blendMode, int param) {
    if (blendMode != BLEND_NONE && blendMode != BLEND_ALPHA) return -1;
    g_state.blending = blendMode == BLEND_ALPHA;
    g_state.alpha = Clamp255(param);
    return 0;
}

int SetDrawBrightness(int red, int green, int blue) {
    g_state.brightness = Rgb{Clamp255(red), Clamp255(green), Clamp255(blue)};
    return 0;
}

int SetDrawFilterMode(int mode) {
    if (mode != FILTER_NEAREST && mode != FILTER_BILINEAR) return -1;
    g_state.bilinear = mode == FILTER_BILINEAR;
    return 0;
}
