// Where the game's picture lands in the window and what each window pixel
// shows: whole-pixel scale, centred, the same game-pixel size from the
// standard and the enlarged picture, nothing outside the picture touched.
#include "platform/backend/sdl/picture_scaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using kel::sdl::PictureScaler;
using kel::sdl::Placement;
using kel::sdl::PlacePicture;

TEST(PlacePicture, LargestWholeScaleCentredOrShrunkToFit) {
    struct Case {
        int windowWidth, windowHeight;
        Placement expected;
    };
    const Case cases[] = {
        {320, 240, {0, 0, 320, 240}},       {640, 480, {0, 0, 640, 480}}, {1024, 768, {32, 24, 960, 720}},
        {1366, 768, {203, 24, 960, 720}},    // odd margin: the extra pixel on the right
        {1920, 1080, {320, 60, 1280, 960}},  // height decides
        {2560, 720, {800, 0, 960, 720}},     // a wide window: height decides
        {959, 2000, {159, 760, 640, 480}},   // a tall one: width decides
        {319, 240, {0, 0, 319, 239}},        // too small for 1x: shrunk, shape kept
        {100, 400, {0, 162, 100, 75}},      {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Placement p = PlacePicture(c.windowWidth, c.windowHeight);
        EXPECT_EQ(p, c.expected) << c.windowWidth << "x" << c.windowHeight << " gave " << p.width << "x" << p.height
                                 << " at " << p.x << "," << p.y;
    }
}

constexpr uint32_t kUntouched = 0xDEADBEEF;

uint32_t GameColour(int x, int y) { return static_cast<uint32_t>(y * 320 + x + 1); }

// A 320x240 picture in which every game pixel differs, handed over as the
// standard modes do (1) or as the enlarged modes do (each game pixel 2x2),
// with rows padded beyond the picture as a surface's pitch may be.
struct Picture {
    int width, height, pitchPixels;
    std::vector<uint32_t> pixels;
};

Picture GamePicture(int perGamePixel) {
    Picture p{320 * perGamePixel, 240 * perGamePixel, 320 * perGamePixel + 8, {}};
    p.pixels.assign(static_cast<size_t>(p.pitchPixels) * p.height, kUntouched);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            p.pixels[static_cast<size_t>(y) * p.pitchPixels + x] = GameColour(x / perGamePixel, y / perGamePixel);
        }
    }
    return p;
}

// A window's framebuffer after one present, its rows padded too.
struct Window {
    int width, height, pitchPixels;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * pitchPixels + x]; }
};

Window Present(PictureScaler& scaler, const Picture& picture, int width, int height) {
    Window w{width, height, width + 4, {}};
    w.pixels.assign(static_cast<size_t>(w.pitchPixels) * height, kUntouched);
    scaler.Scale(picture.pixels.data(), picture.width, picture.height, picture.pitchPixels * 4, w.pixels.data(),
                 w.pitchPixels * 4, PlacePicture(width, height));
    return w;
}

// Every window pixel inside the placement shows the game pixel under it;
// every other one, and the row padding, is untouched.
void ExpectShowsGamePicture(const Window& w, const char* what) {
    const Placement p = PlacePicture(w.width, w.height);
    int wrong = 0;
    for (int y = 0; y < w.height && wrong < 5; ++y) {
        for (int x = 0; x < w.pitchPixels && wrong < 5; ++x) {
            const bool inside = x >= p.x && x < p.x + p.width && y >= p.y && y < p.y + p.height;
            const uint32_t expected =
                inside ? GameColour((x - p.x) * 320 / p.width, (y - p.y) * 240 / p.height) : kUntouched;
            if (w.At(x, y) != expected) {
                ADD_FAILURE() << what << " in " << w.width << "x" << w.height << ": pixel (" << x << ", " << y
                              << ") is " << std::hex << w.At(x, y) << ", expected " << expected;
                ++wrong;
            }
        }
    }
}

TEST(PictureScaler, StandardAndEnlargedPicturesShowTheSameGamePixels) {
    const Picture standard = GamePicture(1);
    const Picture enlarged = GamePicture(2);
    const int sizes[][2] = {{320, 240}, {640, 480}, {1024, 768}, {1366, 768}, {1920, 1080}, {319, 240}, {100, 400}};
    // One scaler for all, as for a window that changes size: nothing it
    // keeps between presents may outlive a change of either size.
    PictureScaler scaler;
    for (const auto& size : sizes) {
        ExpectShowsGamePicture(Present(scaler, standard, size[0], size[1]), "standard picture");
        ExpectShowsGamePicture(Present(scaler, enlarged, size[0], size[1]), "enlarged picture");
    }
}

}  // namespace
