/*
 * Draws through CopyPixels and FillPixels, which clip first and then loop over the visible pixels
 * alone. CopyPixels passes the mixing and, through CopyWith, the key flag as template arguments,
 * so each combination gets a loop of its own. Those loops hand whole rows to the row helpers where
 * a plain copy is enough and otherwise call a Mixer pixel by pixel. CopyPixelRows and
 * ClearUnusedBytes do no clipping and cover the whole target. No state is kept between calls.
 */
#include "platform/graphics/pixel_routines.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace kel::graphics {
namespace {

constexpr uint32_t kRgb = 0x00FFFFFFu;

// Four pixels at a time, for the loops the compiler would otherwise leave
// scalar: GCC's and Clang's portable vectors, lowered to whatever the
// target has.
using Lanes = uint32_t __attribute__((vector_size(16)));
constexpr int kLanes = 4;
// Goes through memcpy because a row may start at any pixel, while reading through a Lanes pointer
// would demand 16-byte alignment.
inline Lanes Load(const uint32_t* from) {
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}
inline void Store(uint32_t* to, Lanes lanes) { std::memcpy(to, &lanes, sizeof lanes); }

// out = in without the top bytes.
void CopyRowClearing(const uint32_t* __restrict in, uint32_t* __restrict out, int count) {
    int i = 0;
    for (; i + kLanes <= count; i += kLanes) Store(out + i, Load(in + i) & kRgb);
    // The last count % 4 pixels go one by one; a full vector here would run past the end of the
    // row.
    for (; i < count; ++i) out[i] = in[i] & kRgb;
}

// out = in where in is not the key colour, without the top bytes.
void CopyRowKeyed(const uint32_t* __restrict in, uint32_t* __restrict out, int count,
                  uint32_t key) {
    int i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        // The top byte goes before the comparison, so the key itself must have a top byte of 0 or
        // it matches nothing.
        const Lanes pixels = Load(in + i) & kRgb;
        const Lanes skipped = pixels == key;  // all ones where keyed
        // A vector is stored whole, so keyed lanes get back what the target already held there.
        Store(out + i, (pixels & ~skipped) | (Load(out + i) & skipped));
    }
    for (; i < count; ++i) {
        const uint32_t pixel = in[i] & kRgb;
        if (pixel != key) out[i] = pixel;
    }
}

// Every pixel of in twice over: out[2k] = out[2k + 1] = in[k].
void DoubleRow(const uint32_t* __restrict in, uint32_t* __restrict out, int pairs) {
    int k = 0;
    for (; k + kLanes <= pairs; k += kLanes) {
        const Lanes pixels = Load(in + k) & kRgb;
#if defined(__clang__)
        // Pixels a b c d become a a b b here and c c d d in the next store.
        Store(out + 2 * k, __builtin_shufflevector(pixels, pixels, 0, 0, 1, 1));
        Store(out + 2 * k + kLanes, __builtin_shufflevector(pixels, pixels, 2, 2, 3, 3));
#else
        Store(out + 2 * k, __builtin_shuffle(pixels, Lanes{0, 0, 1, 1}));
        Store(out + 2 * k + kLanes, __builtin_shuffle(pixels, Lanes{2, 2, 3, 3}));
#endif
    }
    // Takes over at the pair where the vectors stopped, so out needs room for exactly 2 * pairs
    // pixels.
    for (; k < pairs; ++k) out[2 * k] = out[2 * k + 1] = in[k] & kRgb;
}

void FillRow(uint32_t* out, int count, uint32_t colour) {
    int i = 0;
    // Adding a scalar to a zero vector puts the colour in all four lanes.
    const Lanes fill = Lanes{} + colour;
    for (; i + kLanes <= count; i += kLanes) Store(out + i, fill);
    for (; i < count; ++i) out[i] = colour;
}

inline uint32_t Red(uint32_t pixel) { return (pixel >> 16) & 0xFF; }
inline uint32_t Green(uint32_t pixel) { return (pixel >> 8) & 0xFF; }
inline uint32_t Blue(uint32_t pixel) { return pixel & 0xFF; }
// Nothing is masked here: a channel above 255 would spill into its neighbour, so the callers must
// keep each sum within 255.
inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b) { return r << 16 | g << 8 | b; }

// The mixing of one source pixel (not of the key colour) with the pixel
// under it, set up once per draw.
template <Mixing M>
struct Mixer;

// Serves the stretched copy; CopyOneToOne sends Replace to the row helpers instead.
template <>
struct Mixer<Mixing::Replace> {
    explicit Mixer(const CopyStyle&) {}
    uint32_t operator()(uint32_t source, uint32_t) const { return source & kRgb; }
};

template <>
struct Mixer<Mixing::Modulate> {
    explicit Mixer(const CopyStyle& style)
        : tintR(style.tintR),
          tintG(style.tintG),
          tintB(style.tintB),
          alpha(style.alpha),
          keep(255u - style.alpha) {}
    // With source 200, tint 128, alpha 128 and 60 underneath: 200 * 128 / 255 = 100, then 100 *
    // 128 / 255 = 50, plus 127 * 60 / 255 = 29, gives 79. The two parts are at most alpha and 255
    // - alpha, so the sum fits Pack.
    uint32_t operator()(uint32_t source, uint32_t under) const {
        uint32_t r = Red(source) * tintR / 255;
        uint32_t g = Green(source) * tintG / 255;
        uint32_t b = Blue(source) * tintB / 255;
        // At alpha 255 these divisions would change nothing, and keep is 0, so the target drops
        // out below.
        if (alpha < 255) {
            r = r * alpha / 255;
            g = g * alpha / 255;
            b = b * alpha / 255;
        }
        return Pack(r + keep * Red(under) / 255, g + keep * Green(under) / 255,
                    b + keep * Blue(under) / 255);
    }
    uint32_t tintR, tintG, tintB, alpha, keep;
};

template <>
struct Mixer<Mixing::ShiftBlend> {
    explicit Mixer(const CopyStyle& style) : alpha(style.alpha) {}
    // Source 10 over 13 at alpha 128: -3 * 128 >> 8 is -2, giving 11, where truncation towards
    // zero would give 12. At alpha 255 a source of 255 over 0 reaches only 254, because the
    // divisor is 256.
    static uint32_t Channel(uint32_t source, uint32_t under, int alpha) {
        // An arithmetic shift: the floor also of a negative difference.
        return static_cast<uint32_t>(
            static_cast<int>(under) +
            ((static_cast<int>(source) - static_cast<int>(under)) * alpha >> 8));
    }
    uint32_t operator()(uint32_t source, uint32_t under) const {
        return Pack(Channel(Red(source), Red(under), alpha),
                    Channel(Green(source), Green(under), alpha),
                    Channel(Blue(source), Blue(under), alpha));
    }
    // Signed, unlike the fields of the Modulate mixer, because it multiplies differences that may
    // be negative.
    int alpha;
};

struct Clip {
    int x0, x1, y0, y1;  // the visible part, in target coordinates
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// A rectangle wholly off the target comes out inverted: x = -50 and width 20 give x0 = 0 and x1 =
// -30. Callers must check Empty() before using the clip for counts or pointers.
Clip ClipTo(const PixelRect& target, int x, int y, int width, int height) {
    // In 64 bits: a rectangle far off the target must not wrap round.
    auto cut = [](int start, int size, int limit, int* from, int* to) {
        long long end = static_cast<long long>(start) + size;
        *from = std::max(start, 0);
        *to = static_cast<int>(std::min<long long>(end, limit));
    };
    Clip clip{};
    cut(x, width, target.width, &clip.x0, &clip.x1);
    cut(y, height, target.height, &clip.y0, &clip.y1);
    return clip;
}

template <bool Keyed, Mixing M>
void CopyOneToOne(const PixelRect& source, const PixelRect& target, int x, int y, const Clip& clip,
                  const CopyStyle& style) {
    const Mixer<M> mix(style);
    const uint32_t key = style.key;
    const int count = clip.x1 - clip.x0;
    for (int ty = clip.y0; ty < clip.y1; ++ty) {
        // Skips the source pixels that were cut off: at x = -3 the clip starts at column 0, so
        // reading starts at source column 3.
        const uint32_t* __restrict in =
            source.pixels + static_cast<ptrdiff_t>(ty - y) * source.pitch + (clip.x0 - x);
        uint32_t* __restrict out =
            target.pixels + static_cast<ptrdiff_t>(ty) * target.pitch + clip.x0;
        if constexpr (M == Mixing::Replace) {
            if constexpr (Keyed) {
                CopyRowKeyed(in, out, count, key);
            } else {
                CopyRowClearing(in, out, count);
            }
            continue;
        }
        for (int i = 0; i < count; ++i) {
            const uint32_t pixel = in[i];
            if constexpr (Keyed) {
                // The key is compared without the top byte; a keyed pixel is written back as it
                // was.
                out[i] = (pixel & kRgb) == key ? out[i] : mix(pixel, out[i]);
            } else {
                out[i] = mix(pixel, out[i]);
            }
        }
    }
}

// Source columns for target columns x0 .. x1 of a copy stretched from
// sourceWidth to width at x.
struct Columns {
    // Source pixels per target pixel in 16.16 fixed point: 0x8000 is half a pixel, so twice the
    // size.
    uint32_t step;
    uint32_t first;  // the sampling position of the first visible column
};

// Half a step is added so that each target pixel samples at its middle. Going from 100 to 200
// columns, step is 0x8000 and the positions 0x4000, 0xC000, 0x14000 pick source columns 0, 0, 1.
// Because step is rounded down, the last column still falls inside the source. The width must not
// be 0, and sourceWidth must stay below 65536 for the shift to fit.
Columns ColumnsFor(int sourceWidth, int x, int width, int x0) {
    const uint32_t step = (static_cast<uint32_t>(sourceWidth) << 16) / static_cast<uint32_t>(width);
    return Columns{step, step / 2 + static_cast<uint32_t>(x0 - x) * step};
}

// The same sampling for one row: 3 source rows drawn as 2 give step 0x18000, so rows 0 and 2 are
// taken.
int SourceRow(int sourceHeight, int y, int height, int ty) {
    const uint32_t step =
        (static_cast<uint32_t>(sourceHeight) << 16) / static_cast<uint32_t>(height);
    return static_cast<int>((step / 2 + static_cast<uint32_t>(ty - y) * step) >> 16);
}

template <bool Keyed, Mixing M>
void CopyStretched(const PixelRect& source, const PixelRect& target, int x, int y, int width,
                   int height, const Clip& clip, const CopyStyle& style) {
    const Mixer<M> mix(style);
    const uint32_t key = style.key;
    const Columns columns = ColumnsFor(source.width, x, width, clip.x0);
    const int count = clip.x1 - clip.x0;
    // Null until the first row is drawn, so that row cannot be taken for a repeat.
    const uint32_t* lastIn = nullptr;
    const uint32_t* lastOut = nullptr;
    for (int ty = clip.y0; ty < clip.y1; ++ty) {
        const uint32_t* __restrict in =
            source.pixels +
            static_cast<ptrdiff_t>(SourceRow(source.height, y, height, ty)) * source.pitch;
        uint32_t* __restrict out =
            target.pixels + static_cast<ptrdiff_t>(ty) * target.pitch + clip.x0;
        // Both shortcuts need a result that depends on the source alone; a keyed or mixed row also
        // depends on what lies under it.
        if constexpr (!Keyed && M == Mixing::Replace) {
            // A row that samples the same source row as the one above is
            // the same row.
            if (in == lastIn) {
                std::memcpy(out, lastOut, static_cast<size_t>(count) * sizeof(uint32_t));
                continue;
            }
            lastIn = in;
            lastOut = out;
            // Looks at the columns only; the height may be stretched by any other factor.
            if (columns.step == 0x8000u) {
                // Twice the size: every source pixel twice over.
                int i = 0;
                // For a clip that starts at drawn column 3, first is 0x1C000: source pixel 1, on
                // the second of its two copies. It is written alone, and the pairs start at source
                // pixel 2.
                uint32_t at = columns.first >> 16;
                if ((columns.first & 0xFFFF) >= 0xC000u) {  // starts on the second of a pair
                    out[i++] = in[at++] & kRgb;
                }
                const int pairs = (count - i) / 2;
                DoubleRow(in + at, out + i, pairs);
                i += 2 * pairs;
                at += pairs;
                // An odd pixel is left when the clip cuts the last pair in half; its second copy
                // lies outside.
                if (i < count) out[i] = in[at] & kRgb;
                continue;
            }
        }
        uint32_t position = columns.first;
        for (int i = 0; i < count; ++i, position += columns.step) {
            const uint32_t pixel = in[position >> 16];
            if constexpr (Keyed) {
                // Leaves the target pixel alone; the loop header still advances position, so the
                // later columns keep their places.
                if ((pixel & kRgb) == key) continue;
            }
            out[i] = mix(pixel, out[i]);
        }
    }
}

template <Mixing M>
void CopyWith(const PixelRect& source, const PixelRect& target, int x, int y, int width, int height,
              const Clip& clip, const CopyStyle& style) {
    // One differing side is enough. The side that matches then has a step of 0x10000 and is
    // sampled pixel by pixel.
    const bool scaled = width != source.width || height != source.height;
    if (scaled) {
        if (style.keyed) {
            CopyStretched<true, M>(source, target, x, y, width, height, clip, style);
        } else {
            CopyStretched<false, M>(source, target, x, y, width, height, clip, style);
        }
    } else if (style.keyed) {
        CopyOneToOne<true, M>(source, target, x, y, clip, style);
    } else {
        CopyOneToOne<false, M>(source, target, x, y, clip, style);
    }
}

}  // namespace

void CopyPixels(const PixelRect& source, const PixelRect& target, int x, int y, int width,
                int height, const CopyStyle& style) {
    // Also keeps zero out of the divisions by width and height in the sampling.
    if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0) return;
    const Clip clip = ClipTo(target, x, y, width, height);
    if (clip.Empty()) return;
    // The mixing becomes a template argument here, so a new Mixing value needs both a Mixer and a
    // case.
    switch (style.mixing) {
        case Mixing::Replace:
            CopyWith<Mixing::Replace>(source, target, x, y, width, height, clip, style);
            break;
        case Mixing::Modulate:
            CopyWith<Mixing::Modulate>(source, target, x, y, width, height, clip, style);
            break;
        case Mixing::ShiftBlend:
            CopyWith<Mixing::ShiftBlend>(source, target, x, y, width, height, clip, style);
            break;
    }
}

void FillPixels(const PixelRect& target, int x1, int y1, int x2, int y2, uint32_t colour,
                uint8_t alpha) {
    // An empty or inverted rectangle draws nothing; its corners are not swapped.
    if (x2 <= x1 || y2 <= y1) return;
    const Clip clip = ClipTo(target, x1, y1, x2 - x1, y2 - y1);
    if (clip.Empty()) return;
    const int count = clip.x1 - clip.x0;
    if (alpha == 255) {
        const uint32_t fill = colour & kRgb;
        for (int ty = clip.y0; ty < clip.y1; ++ty) {
            FillRow(target.pixels + static_cast<ptrdiff_t>(ty) * target.pitch + clip.x0, count,
                    fill);
        }
        return;
    }
    // The colour's share is the same for the whole box, so it is worked out once. Both shares
    // truncate: 200 over 200 at alpha 128 gives 99 + 100 = 199, one level darker.
    const uint32_t r = Red(colour) * alpha / 255;
    const uint32_t g = Green(colour) * alpha / 255;
    const uint32_t b = Blue(colour) * alpha / 255;
    const uint32_t keep = 255u - alpha;
    for (int ty = clip.y0; ty < clip.y1; ++ty) {
        uint32_t* __restrict out =
            target.pixels + static_cast<ptrdiff_t>(ty) * target.pitch + clip.x0;
        for (int i = 0; i < count; ++i) {
            const uint32_t under = out[i];
            out[i] = Pack(keep * Red(under) / 255 + r, keep * Green(under) / 255 + g,
                          keep * Blue(under) / 255 + b);
        }
    }
}

// Only the target's size is read, so source must have at least that many rows and columns.
void CopyPixelRows(const PixelRect& source, const PixelRect& target) {
    const size_t rowBytes = static_cast<size_t>(target.width) * sizeof(uint32_t);
    // Rows without padding lie end to end, so one copy takes them all. Otherwise each row is
    // copied alone, which leaves the target's padding untouched.
    if (source.pitch == target.width && target.pitch == target.width) {
        std::memcpy(target.pixels, source.pixels, rowBytes * static_cast<size_t>(target.height));
        return;
    }
    for (int y = 0; y < target.height; ++y) {
        std::memcpy(target.pixels + static_cast<ptrdiff_t>(y) * target.pitch,
                    source.pixels + static_cast<ptrdiff_t>(y) * source.pitch, rowBytes);
    }
}

// Works in place and stops at width, so pixels between width and pitch keep their top bytes.
void ClearUnusedBytes(const PixelRect& target) {
    for (int y = 0; y < target.height; ++y) {
        uint32_t* row = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch;
        int x = 0;
        for (; x + kLanes <= target.width; x += kLanes) Store(row + x, Load(row + x) & kRgb);
        for (; x < target.width; ++x) row[x] &= kRgb;
    }
}

}  // namespace kel::graphics
