// Pictures: the pixels behind graphic handles and screens, and the canvases
// that draw into some of them.
//
// Most copies and boxes are drawn by the layer's own pixel loops
// (pixel_routines.h); the rest goes through SDL's software renderer. A
// renderer draws into one surface and only with textures it made itself, so
// every canvas keeps its own textures of the pictures drawn onto it, made
// when first needed and made again when the picture's pixels have changed
// since.
#ifndef KELMARIS_PLATFORM_GRAPHICS_PICTURE_H
#define KELMARIS_PLATFORM_GRAPHICS_PICTURE_H

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/graphics/pixel_routines.h"
#include "platform/graphics/sdl_handles.h"

namespace kel::graphics {

struct Picture;

// A software renderer over a picture's surface.
struct Canvas {
    explicit Canvas(SDL_Surface* target);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Runs the draws the renderer may still hold, so the surface is current.
    void Flush();
    // Called after every draw into this canvas: by the layer's own pixel
    // loops, which leave the unused top byte of every pixel 0, or by SDL,
    // whose blitters leave it as they please.
    void MarkChanged() { ++version; }
    void MarkChangedBySdl() {
        ++version;
        unusedBytesMaybeSet = true;
    }
    // The pixels of the canvas for the layer's own pixel loops.
    PixelRect Pixels() const;

    SDL_Surface* surface;
    UniqueRenderer renderer;
    uint64_t version = 0;
    bool unusedBytesMaybeSet = false;

    struct CachedTexture {
        UniqueTexture texture;
        uint64_t version = 0;
    };
    // One texture of a picture for every kind of copy made with it, by
    // CopyKind::Index().
    using CachedTextures = std::array<CachedTexture, 32>;
    // By picture id; declared after the renderer so it goes first.
    std::unordered_map<uint64_t, CachedTextures> textures;
    // Render-target textures that a scaled copy reaching past the canvas's
    // edge is scaled into whole before the part inside is copied, by
    // CopyKind::StageIndex(). Kept, and grown when a larger copy needs it,
    // so that such copies make nothing on the heap.
    std::array<UniqueTexture, 8> stages;
};

// The kind of copy a texture is made for. SDL's blitter keeps one blit
// set-up per source surface and throws it away whenever the kind of copy
// changes (scaled or one to one, with or without a colour or an alpha
// modulation), then makes it again, on the heap, at the next copy. A picture
// drawn both ways in one frame, as a sprite sheet stretched for one shot and
// not for the next, would do that at every draw; a texture of its own for
// each kind keeps every set-up valid from frame to frame.
struct CopyKind {
    bool keyed = false;   // the colour key turned into transparency
    bool scaled = false;  // the drawn size differs from the picture area's
    bool tinted = false;  // a colour modulation other than white
    bool faded = false;   // an alpha modulation below 255
    // Scaled whole into a canvas's stage (see Canvas::stages) rather than
    // onto the canvas itself.
    bool staged = false;

    int Index() const { return keyed | scaled << 1 | tinted << 2 | faded << 3 | staged << 4; }
    // The stage a copy of this kind goes through, when it must.
    int StageIndex() const { return keyed | tinted << 1 | faded << 2; }
};

struct Picture {
    // colourKey is 0x00RRGGBB: the pixels of that colour that transparent
    // draws skip.
    Picture(UniqueSurface pixels, uint32_t colourKey);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Gives the picture a canvas, so that it can be drawn into. False when
    // SDL cannot make the renderer.
    bool MakeDrawable();

    int Width() const { return pixels->w; }
    int Height() const { return pixels->h; }
    // 0x00RRGGBB at (x, y), which must lie inside.
    uint32_t PixelAt(int x, int y);
    // The pixels of area (which must lie inside) for the layer's own pixel
    // loops, with what the canvas may still hold drawn.
    PixelRect PixelsOf(const SDL_Rect& area);

    // This picture as a texture of the given canvas for copies of the given
    // kind: with the colour key turned into transparency (kind.keyed) or with
    // every pixel shown. Null when SDL cannot make it.
    SDL_Texture* TextureFor(Canvas& canvas, CopyKind kind);

    const uint64_t id;
    UniqueSurface pixels;
    const uint32_t colourKey;
    std::unique_ptr<Canvas> canvas;  // null for pictures that are only drawn
};

}  // namespace kel::graphics

#endif
