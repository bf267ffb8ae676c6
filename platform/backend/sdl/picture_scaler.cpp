/*
 * Finds the rectangle the game's picture takes in a window and copies the picture into it, each
 * output pixel taken whole from one source pixel. PlacePicture chooses the rectangle, and Scale
 * fills it by one of three paths: plain row copies at equal size, repeated pixels at a whole
 * scale, or a column table for other sizes. PixelsPerGamePixel lets an enlarged picture be read
 * back as game pixels first. Scale writes only inside the placement and does not clip it, so the
 * rectangle must fit the destination.
 */
#include "platform/backend/sdl/picture_scaler.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace kel::sdl {
namespace {

// Steps in bytes, since a pitch may include padding after the row's pixels. Widening y before the
// multiplication keeps the offset out of int range trouble.
template <typename Pixel>
Pixel* Row(Pixel* pixels, int pitchBytes, int y) {
    using Byte = std::conditional_t<std::is_const_v<Pixel>, const uint8_t, uint8_t>;
    return reinterpret_cast<Pixel*>(reinterpret_cast<Byte*>(pixels) +
                                    static_cast<ptrdiff_t>(y) * pitchBytes);
}

}  // namespace

int PixelsPerGamePixel(int pictureWidth, int pictureHeight) {
    // Both sides must be enlarged by the same factor: 640x480 gives 2, while 640x400 fails the
    // height test and gives 1.
    if (pictureWidth >= kGameWidth && pictureWidth % kGameWidth == 0 &&
        pictureHeight == kGameHeight * (pictureWidth / kGameWidth)) {
        return pictureWidth / kGameWidth;
    }
    return 1;
}

Placement PlacePicture(int windowWidth, int windowHeight, int gameWidth, int gameHeight) {
    Placement p;
    if (windowWidth <= 0 || windowHeight <= 0 || gameWidth <= 0 || gameHeight <= 0) return p;
    // A 1920x1080 window gives min(6, 4) = 4, so a 1280x960 picture at (320, 60).
    const int scale = std::min(windowWidth / gameWidth, windowHeight / gameHeight);
    if (scale >= 1) {
        p.width = gameWidth * scale;
        p.height = gameHeight * scale;
    } else if (static_cast<int64_t>(windowWidth) * gameHeight <=
               static_cast<int64_t>(windowHeight) * gameWidth) {
        // The window is the narrower shape, so its width decides. A 300x240 window has scale 0,
        // and 300 * 240 / 320 makes the picture 300x225, with y = 7.
        p.width = windowWidth;
        // The division can round down to 0 in a very narrow window; at least one row keeps the
        // placement from counting as empty.
        p.height = std::max(
            1, static_cast<int>(static_cast<int64_t>(windowWidth) * gameHeight / gameWidth));
    } else {
        p.height = windowHeight;
        p.width = std::max(
            1, static_cast<int>(static_cast<int64_t>(windowHeight) * gameWidth / gameHeight));
    }
    p.x = (windowWidth - p.width) / 2;
    p.y = (windowHeight - p.height) / 2;
    return p;
}

void PictureScaler::MakeColumns(int sourceWidth, int sourceHeight, const Placement& placement) {
    sourceWidth_ = sourceWidth;
    sourceHeight_ = sourceHeight;
    placement_ = placement;
    const int step = PixelsPerGamePixel(sourceWidth, sourceHeight);
    const int gameWidth = sourceWidth / step;
    sourceColumn_.resize(static_cast<size_t>(placement.width));
    for (int x = 0; x < placement.width; ++x) {
        // Finds the game column first, then its first source pixel. For a 640-wide source shrunk
        // to 300, x = 299 gives game column 318 and source column 636.
        sourceColumn_[x] =
            static_cast<int>(static_cast<int64_t>(x) * gameWidth / placement.width) * step;
    }
}

void PictureScaler::Scale(const uint32_t* source, int sourceWidth, int sourceHeight,
                          int sourcePitchBytes, uint32_t* destination, int destinationPitchBytes,
                          const Placement& placement) {
    if (!source || !destination || sourceWidth <= 0 || sourceHeight <= 0 || placement.width <= 0 ||
        placement.height <= 0) {
        return;
    }
    const size_t rowBytes = static_cast<size_t>(placement.width) * sizeof(uint32_t);
    auto out = [&](int y) {
        return Row(destination, destinationPitchBytes, placement.y + y) + placement.x;
    };

    // The window modes: the picture already has the window's size.
    if (placement.width == sourceWidth && placement.height == sourceHeight) {
        for (int y = 0; y < sourceHeight; ++y)
            std::memcpy(out(y), Row(source, sourcePitchBytes, y), rowBytes);
        return;
    }

    const int step = PixelsPerGamePixel(sourceWidth, sourceHeight);
    const int gameWidth = sourceWidth / step;
    const int gameHeight = sourceHeight / step;

    // A whole scale k: each game pixel written k times into one row, the
    // row copied k - 1 times below it.
    const int scale = placement.width / gameWidth;
    // A placement narrower than the game picture has scale 0, which fails this test because its
    // width is above 0.
    if (placement.width == gameWidth * scale && placement.height == gameHeight * scale) {
        for (int gameRow = 0; gameRow < gameHeight; ++gameRow) {
            const uint32_t* in = Row(source, sourcePitchBytes, gameRow * step);
            uint32_t* first = out(gameRow * scale);
            uint32_t* o = first;
            for (int x = 0; x < gameWidth; ++x) {
                const uint32_t pixel = in[x * step];
                for (int i = 0; i < scale; ++i) *o++ = pixel;
            }
            for (int i = 1; i < scale; ++i) std::memcpy(out(gameRow * scale + i), first, rowBytes);
        }
        return;
    }

    // A window too small for the whole picture: each pixel the nearest.
    if (sourceWidth != sourceWidth_ || sourceHeight != sourceHeight_ ||
        !(placement == placement_)) {
        // The table holds source columns for one set of sizes, so it must be rebuilt before use
        // when they change.
        MakeColumns(sourceWidth, sourceHeight, placement);
    }
    const int* column = sourceColumn_.data();
    for (int y = 0; y < placement.height; ++y) {
        const int gameRow =
            static_cast<int>(static_cast<int64_t>(y) * gameHeight / placement.height);
        const uint32_t* in = Row(source, sourcePitchBytes, gameRow * step);
        uint32_t* row = out(y);
        for (int x = 0; x < placement.width; ++x) row[x] = in[column[x]];
    }
}

}  // namespace kel::sdl
