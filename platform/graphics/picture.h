// Pictures: the pixels behind graphic handles and screens, and the canvases
// that draw into some of them.
//
// Drawing goes through SDL's software renderer. A renderer draws into one
// surface and only with textures it made itself, so every canvas keeps its
// own textures of the pictures drawn onto it, made when first needed and
// made again when the picture's pixels have changed since.
#ifndef KELMARIS_PLATFORM_GRAPHICS_PICTURE_H
#define KELMARIS_PLATFORM_GRAPHICS_PICTURE_H

#include <cstdint>
#include <memory>
#include <unordered_map>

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
    // Called after every draw into this canvas.
    void MarkChanged() { ++version; }

    SDL_Surface* surface;
    UniqueRenderer renderer;
    uint64_t version = 0;

    struct CachedTexture {
        UniqueTexture texture;
        uint64_t version = 0;
    };
    struct CachedTextures {
        CachedTexture plain;
        CachedTexture keyed;
    };
    // By picture id; declared after the renderer so it goes first.
    std::unordered_map<uint64_t, CachedTextures> textures;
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

    // This picture as a texture of the given canvas: with the colour key
    // turned into transparency (keyed) or with every pixel shown. Null when
    // SDL cannot make it.
    SDL_Texture* TextureFor(Canvas& canvas, bool keyed);

    const uint64_t id;
    UniqueSurface pixels;
    const uint32_t colourKey;
    std::unique_ptr<Canvas> canvas;  // null for pictures that are only drawn
};

}  // namespace kel::graphics

#endif
