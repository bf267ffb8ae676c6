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

namespace {

// The stage of the canvas for copies of this kind, at least width x height
// and in the given pixel format; null when SDL cannot make it.
SDL_Texture* StageFor(Canvas& canvas, CopyKind kind, Uint32 format, int width, int height) {
    UniqueTexture& stage = canvas.stages[kind.StageIndex()];
    if (stage) {
        Uint32 stageFormat = 0;
        int stageWidth = 0;
        int stageHeight = 0;
        SDL_QueryTexture(stage.get(), &stageFormat, nullptr, &stageWidth, &stageHeight);
        if (stageFormat == format && stageWidth >= width && stageHeight >= height) {
            return stage.get();
        }
        width = std::max(width, stageWidth);
        height = std::max(height, stageHeight);
        stage.reset();
    }
    stage.reset(
        SDL_CreateTexture(canvas.renderer.get(), format, SDL_TEXTUREACCESS_TARGET, width, height));
    return stage.get();
}

// A scaled copy that reaches past the canvas's edge. The software renderer
// would scale it whole into a surface it makes for the one copy, so that
// the cut does not shift the scaling, and copy the part inside from there;
// the same two copies are made here through the canvas's kept stage, with
// the same pixels and nothing made on the heap. False when the stage cannot
// be had, and SDL is left to do it.
bool CopyThroughStage(Canvas& target, Picture& picture, const SDL_Rect& area, const SDL_Rect& drawn,
                      CopyKind kind, SDL_BlendMode blend, uint8_t alpha, Rgb tint,
                      SDL_ScaleMode scaleMode) {
    CopyKind wholeKind = kind;
    wholeKind.staged = true;
    wholeKind.tinted = false;
    wholeKind.faded = false;
    SDL_Texture* whole = picture.TextureFor(target, wholeKind);
    if (!whole) return false;
    Uint32 format = 0;
    if (SDL_QueryTexture(whole, &format, nullptr, nullptr, nullptr) != 0) return false;
    SDL_Texture* stage = StageFor(target, kind, format, drawn.w, drawn.h);
    if (!stage) return false;

    SDL_Renderer* renderer = target.renderer.get();
    // The whole picture area, scaled as it is and with nothing mixed in.
    SDL_SetTextureBlendMode(whole, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(whole, 255);
    SDL_SetTextureColorMod(whole, 255, 255, 255);
    SDL_SetTextureScaleMode(whole, scaleMode);
    if (SDL_SetRenderTarget(renderer, stage) != 0) return false;
    const SDL_Rect scaled{0, 0, drawn.w, drawn.h};
    SDL_RenderCopy(renderer, whole, &area, &scaled);
    SDL_SetRenderTarget(renderer, nullptr);

    // Then one to one onto the canvas, mixed as the copy asks.
    SDL_SetTextureBlendMode(stage, blend);
    SDL_SetTextureAlphaMod(stage, alpha);
    SDL_SetTextureColorMod(stage, tint.r, tint.g, tint.b);
    SDL_RenderCopy(renderer, stage, &scaled, &drawn);
    return true;
}

}  // namespace

namespace {

// The copy made by the layer's own pixel loops, when it is one they make:
// not turned, to whole pixels, nearest-neighbour when scaled, and not of
// the target onto itself. They mix as SDL's software renderer would for
// the same copy: it blends a one-to-one copy of a picture without colour
// key, tint or alpha of its own by its own shift arithmetic, and every
// other mixed copy by its generic blitters' arithmetic. A scaled copy that
// reaches past the target's edge is one-to-one in that sense, as it goes
// through a surface of its whole drawn size (see CopyThroughStage).
bool OwnLoopsCanCopy(Picture& picture, const SDL_Rect& area, const SDL_FRect& dst,
                     const SDL_Rect& drawn, bool turned) {
    if (turned) return false;
    if (dst.x != static_cast<float>(drawn.x) || dst.y != static_cast<float>(drawn.y) ||
        dst.w != static_cast<float>(drawn.w) || dst.h != static_cast<float>(drawn.h)) {
        return false;
    }
    const bool scaled = drawn.w != area.w || drawn.h != area.h;
    return !(scaled && g_state.bilinear) && picture.pixels->format->format == kPixelFormat;
}

bool CopyByOwnLoops(Canvas& target, Picture& picture, const SDL_Rect& area, const SDL_Rect& drawn,
                    bool transparent, uint8_t alpha, Rgb tint) {
    if (picture.canvas.get() == &target || target.surface->format->format != kPixelFormat)
        return false;
    const bool scaled = drawn.w != area.w || drawn.h != area.h;
    const PixelRect canvas = target.Pixels();
    const bool pastEdge = drawn.x < 0 || drawn.y < 0 ||
                          static_cast<long long>(drawn.x) + drawn.w > canvas.width ||
                          static_cast<long long>(drawn.y) + drawn.h > canvas.height;
    const bool tinted = (tint.r & tint.g & tint.b) != 255;
    const bool faded = alpha != 255;

    CopyStyle style;
    style.keyed = transparent;
    style.key = picture.colourKey;
    style.tintR = tint.r;
    style.tintG = tint.g;
    style.tintB = tint.b;
    style.alpha = alpha;
    if (!tinted && !faded) {
        style.mixing = Mixing::Replace;
    } else if (!tinted && !transparent && (!scaled || pastEdge)) {
        style.mixing = Mixing::ShiftBlend;
    } else {
        style.mixing = Mixing::Modulate;
    }
    CopyPixels(picture.PixelsOf(area), canvas, drawn.x, drawn.y, drawn.w, drawn.h, style);
    target.MarkChanged();
    return true;
}

}  // namespace

void CopyToTarget(Picture& picture, const SDL_Rect& area, const SDL_FRect& dst, double angleDegrees,
                  bool mirrored, bool transparent, Rgb tint) {
    if (area.w <= 0 || area.h <= 0 || !(dst.w > 0) || !(dst.h > 0)) return;
    const uint8_t alpha = DrawAlpha();
    // The software renderer places a copy at the truncated rectangle, and
    // copies one to one when its size is the area's.
    const SDL_Rect drawn{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                         static_cast<int>(dst.h)};
    const bool turned = angleDegrees != 0.0 || mirrored;
    const bool ownLoops = OwnLoopsCanCopy(picture, area, dst, drawn, turned);
    // An opaque copy sets every pixel it covers.
    const bool overwrites = ownLoops && !transparent && alpha == 255;
    Canvas* target = TargetCanvas(overwrites ? &drawn : nullptr);
    if (!target || DrawIsInvisible()) return;
    if (ownLoops && CopyByOwnLoops(*target, picture, area, drawn, transparent, alpha, tint)) return;

    CopyKind kind;
    kind.keyed = transparent;
    kind.scaled = drawn.w != area.w || drawn.h != area.h;
    kind.tinted = (tint.r & tint.g & tint.b) != 255;
    kind.faded = alpha != 255;
    const SDL_BlendMode blend =
        transparent || alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    const SDL_ScaleMode scaleMode = g_state.bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;

    if (kind.scaled && !turned && drawn.w > 0 && drawn.h > 0) {
        SDL_Surface* surface = target->surface;
        const bool pastEdge = drawn.x < 0 || drawn.y < 0 || drawn.x + drawn.w > surface->w ||
                              drawn.y + drawn.h > surface->h;
        const bool onCanvas = drawn.x < surface->w && drawn.y < surface->h &&
                              drawn.x + drawn.w > 0 && drawn.y + drawn.h > 0;
        if (pastEdge) {
            if (!onCanvas) return;
            if (CopyThroughStage(*target, picture, area, drawn, kind, blend, alpha, tint,
                                 scaleMode)) {
                target->MarkChangedBySdl();
                return;
            }
        }
    }

    SDL_Texture* texture = picture.TextureFor(*target, kind);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureScaleMode(texture, scaleMode);

    SDL_Renderer* renderer = target->renderer.get();
    if (!turned) {
        SDL_RenderCopyF(renderer, texture, &area, &dst);
    } else {
        SDL_RenderCopyExF(renderer, texture, &area, &dst, angleDegrees, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    target->MarkChangedBySdl();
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
