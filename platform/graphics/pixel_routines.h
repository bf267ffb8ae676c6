// The pixel loops behind the common draws: copies of pictures one to one or
// stretched nearest-neighbour, with or without the colour key, a tint and
// an alpha; filled boxes; and the copies that present a picture. Each one
// gives exactly the pixels that SDL's software renderer gives for the same
// draw (its sampling positions, clipping and rounding), at about the cost
// of the pixels themselves: SDL's generic blitters spend most of a frame
// deciding per pixel what these loops decide once per draw.
//
// Pixels are 0x00RRGGBB. The top byte of a source or target pixel may hold
// anything and never changes a colour; every pixel written here has it 0.
#ifndef KELMARIS_PLATFORM_GRAPHICS_PIXEL_ROUTINES_H
#define KELMARIS_PLATFORM_GRAPHICS_PIXEL_ROUTINES_H

#include <cstdint>

namespace kel::graphics {

// A rectangle of pixels: the top-left one, the step from row to row in
// pixels, and the size.
struct PixelRect {
    uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

// How a copied pixel meets the pixel under it.
enum class Mixing {
    // The source pixel replaces it.
    Replace,
    // The source colour times the tint (channel * tint / 255), its alpha
    // (255, or 0 for the colour key) times the draw alpha the same way,
    // premultiplied, then source + (255 - alpha) * target / 255; every
    // division truncates. SDL's generic blitters mix this way.
    Modulate,
    // target + floor((source - target) * alpha / 256), or the truncated
    // mean at alpha 128: SDL's one-to-one blend of a picture without the
    // colour key, tint or alpha of its own.
    ShiftBlend,
};

struct CopyStyle {
    Mixing mixing = Mixing::Replace;
    bool keyed = false;  // source pixels of the key colour are skipped
    uint32_t key = 0;    // 0x00RRGGBB
    uint8_t tintR = 255, tintG = 255, tintB = 255;
    uint8_t alpha = 255;
};

// Copies all of source into the width x height rectangle at (x, y) of
// target, nearest-neighbour when the sizes differ, sampling as SDL does:
// with step = (source size << 16) / drawn size, the k-th drawn pixel comes
// from source pixel (step / 2 + k * step) >> 16. The parts outside target
// are cut off; the sampling stays that of the whole rectangle. Source and
// target must not overlap.
void CopyPixels(const PixelRect& source, const PixelRect& target, int x, int y, int width,
                int height, const CopyStyle& style);

// Fills the rectangle (x1, y1)-(x2, y2), right and bottom edges excluded,
// cut to target, with colour (0x00RRGGBB); below alpha 255 blended as SDL
// blends filled rectangles: the colour premultiplied by alpha / 255, then
// colour + (255 - alpha) * target / 255, truncating.
void FillPixels(const PixelRect& target, int x1, int y1, int x2, int y2, uint32_t colour,
                uint8_t alpha);

// target = source, both of the size of target, as fast as memory copies.
void CopyPixelRows(const PixelRect& source, const PixelRect& target);
// Clears the top byte of every pixel.
void ClearUnusedBytes(const PixelRect& target);

}  // namespace kel::graphics

#endif
