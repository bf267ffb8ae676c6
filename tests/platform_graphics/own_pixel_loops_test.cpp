// The layer draws most copies and boxes with pixel loops of its own; they
// must give exactly SDL's pixels. Each case draws through the library onto
// a patterned blank graphic and the same copy straight through SDL's
// software renderer onto the same pattern, and every pixel must match:
// one to one and stretched up, down and to twice the size, inside, past
// every edge and wholly outside, with and without the colour key, tinted
// and blended at the alphas where SDL's arithmetic differs.
#include "platform/graphics/sdl_handles.h"
#include "tests/platform_graphics/graphics_fixture.h"
#include "tests/platform_graphics/picture_files.h"

namespace {

constexpr int kTargetW = 16;
constexpr int kTargetH = 12;
constexpr uint32_t kCyan = 0x00FFFF;

using kel::graphics::UniqueRenderer;
using kel::graphics::UniqueSurface;
using kel::graphics::UniqueTexture;

UniqueSurface SurfaceOf(const fixture::Pixels& pixels) {
    UniqueSurface surface(SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_XRGB8888));
    for (int y = 0; y < pixels.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < pixels.width; ++x) row[x] = pixels.rgb[y * pixels.width + x];
    }
    return surface;
}

fixture::Pixels PixelsOf(const SDL_Surface* surface) {
    fixture::Pixels pixels = fixture::Filled(surface->w, surface->h, 0);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) pixels.At(x, y) = row[x] & 0xFFFFFF;
    }
    return pixels;
}

// Every channel of every pixel differs from its neighbours', with the
// extremes 0 and 255 among them.
fixture::Pixels Pattern() {
    fixture::Pixels pattern = fixture::Filled(kTargetW, kTargetH, 0);
    for (int y = 0; y < kTargetH; ++y)
        for (int x = 0; x < kTargetW; ++x)
            pattern.At(x, y) = (x * 17 % 256) << 16 | ((y * 23 + x * 5) % 256) << 8 | (255 - x * y * 3 % 256);
    pattern.At(0, 0) = 0x000000;
    pattern.At(1, 0) = 0xFFFFFF;
    return pattern;
}

// A 5x3 sprite with the key colour, colours one step from it and extremes.
fixture::Pixels Sprite() {
    fixture::Pixels sprite = fixture::Filled(5, 3, kCyan);
    const uint32_t colours[] = {0xFF0000, 0x00FFFE, 0x01FFFF, 0x102030, 0xFFFFFF, 0x000000,
                                0x80FF7F, 0x7F0180, 0xC8641E, 0x00FF00, 0x123456};
    int n = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            if ((x + y) % 3 != 1) sprite.At(x, y) = colours[n++ % 11];
    return sprite;
}

struct Look {
    bool keyed;
    int tintR, tintG, tintB;
    int alpha;
};

// The copy as SDL's software renderer makes it onto the pattern.
fixture::Pixels SdlCopy(const fixture::Pixels& sprite, const SDL_Rect& dst, const Look& look) {
    UniqueSurface target = SurfaceOf(Pattern());
    UniqueRenderer renderer(SDL_CreateSoftwareRenderer(target.get()));
    UniqueSurface source = SurfaceOf(sprite);
    if (look.keyed) SDL_SetColorKey(source.get(), SDL_TRUE, SDL_MapRGB(source->format, 0, 255, 255));
    UniqueTexture texture(SDL_CreateTextureFromSurface(renderer.get(), source.get()));
    SDL_SetTextureBlendMode(texture.get(), look.keyed || look.alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(texture.get(), static_cast<Uint8>(look.alpha));
    SDL_SetTextureColorMod(texture.get(), look.tintR, look.tintG, look.tintB);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &dst);
    return PixelsOf(target.get());
}

class OwnPixelLoops : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Start();
        ASSERT_EQ(SetTransparentColor(0, 255, 255), 0);
        fixture::WriteFile("pattern.png", fixture::PngBytes(Pattern()));
        pattern_ = LoadGraphFile("pattern.png");
        target_ = CreateBlankGraph(kTargetW, kTargetH);
        ASSERT_NE(pattern_, -1);
        ASSERT_NE(target_, -1);
    }

    // The target graphic with the pattern drawn anew, as the draw target.
    void FreshTarget() {
        SetDrawScreen(target_);
        SetDrawBlendMode(BLEND_NONE, 255);
        SetDrawBrightness(255, 255, 255);
        DrawGraph(0, 0, pattern_, 0);
    }

    void SetLook(const Look& look) {
        SetDrawBlendMode(look.alpha < 255 ? BLEND_ALPHA : BLEND_NONE, look.alpha);
        SetDrawBrightness(look.tintR, look.tintG, look.tintB);
    }

    void ExpectTargetIs(const fixture::Pixels& expected, const std::string& what) {
        int wrong = 0;
        for (int y = 0; y < kTargetH; ++y) {
            for (int x = 0; x < kTargetW; ++x) {
                uint32_t got = kel::graphics::ReadPixel(target_, x, y);
                if (got != expected.rgb[y * kTargetW + x] && wrong++ < 3) {
                    ADD_FAILURE() << what << " at " << x << "," << y << ": " << std::hex << got << " instead of "
                                  << expected.rgb[y * kTargetW + x];
                }
            }
        }
    }

    int pattern_ = -1;
    int target_ = -1;
};

const Look kLooks[] = {
    {false, 255, 255, 255, 255}, {true, 255, 255, 255, 255},  // plain copies
    {false, 255, 255, 255, 128}, {true, 255, 255, 255, 128},  // SDL averages at 128
    {false, 255, 255, 255, 77},  {true, 255, 255, 255, 77},  {false, 255, 255, 255, 1},
    {true, 255, 255, 255, 254},  {false, 128, 200, 37, 255}, {true, 128, 200, 37, 255},  // tinted, as text and fades
    {false, 90, 255, 3, 100},    {true, 255, 127, 127, 160},
};

TEST_F(OwnPixelLoops, CopiesMatchSdlOneToOneAndStretched) {
    fixture::Pixels sprite = Sprite();
    fixture::WriteFile("sprite.png", fixture::PngBytes(sprite));
    const int handle = LoadGraphFile("sprite.png");
    ASSERT_NE(handle, -1);
    const SDL_Rect rects[] = {
        {3, 2, 5, 3},    {-2, -1, 5, 3},   {13, 10, 5, 3}, {-6, 0, 5, 3},     // one to one
        {2, 1, 13, 7},   {4, 4, 3, 2},     {1, 2, 4, 3},   {0, 0, 16, 12},    // stretched inside
        {-3, -2, 10, 6}, {7, 5, 11, 9},    {-4, 3, 7, 2},  {-1, -1, 18, 14},  // past edges
        {3, 1, 10, 6},   {-3, 2, 10, 6},   {9, 8, 10, 6},                     // twice the size, odd start cut off
        {20, 3, 10, 6},  {-12, -9, 10, 6},                                    // wholly outside
    };
    for (const SDL_Rect& r : rects) {
        for (const Look& look : kLooks) {
            const std::string what = "rect " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                                     std::to_string(r.w) + "x" + std::to_string(r.h) + " keyed " +
                                     std::to_string(look.keyed) + " tint " + std::to_string(look.tintR) + "," +
                                     std::to_string(look.tintG) + "," + std::to_string(look.tintB) + " alpha " +
                                     std::to_string(look.alpha);
            FreshTarget();
            SetLook(look);
            if (r.w == sprite.width && r.h == sprite.height) {
                DrawGraph(r.x, r.y, handle, look.keyed);
            } else {
                DrawStretchGraph(r.x, r.y, r.x + r.w, r.y + r.h, handle, look.keyed);
            }
            SetDrawScreen(SCREEN_BACK);
            ExpectTargetIs(SdlCopy(sprite, r, look), what);
        }
    }
}

TEST_F(OwnPixelLoops, FilledBoxesMatchSdl) {
    struct Box {
        int x1, y1, x2, y2;
    };
    const Box boxes[] = {{2, 3, 9, 7}, {-3, -2, 4, 5}, {12, 9, 40, 30}, {-5, 4, 21, 6}, {0, 0, 16, 12}};
    const int alphas[] = {255, 128, 127, 77, 1};
    const uint32_t colour = 0xC87F05;
    for (const Box& b : boxes) {
        for (int alpha : alphas) {
            SCOPED_TRACE(testing::Message() << b.x1 << "," << b.y1 << "-" << b.x2 << "," << b.y2 << " alpha " << alpha);
            FreshTarget();
            SetLook(Look{false, 200, 255, 100, alpha});
            DrawBox(b.x1, b.y1, b.x2, b.y2, colour, 1);
            SetDrawScreen(SCREEN_BACK);

            UniqueSurface target = SurfaceOf(Pattern());
            UniqueRenderer renderer(SDL_CreateSoftwareRenderer(target.get()));
            SDL_SetRenderDrawBlendMode(renderer.get(), alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            // The colour times the brightness (200, 255, 100), truncated.
            SDL_SetRenderDrawColor(renderer.get(), 0xC8 * 200 / 255, 0x7F, 0x05 * 100 / 255, alpha);
            const SDL_Rect rect{b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1};
            SDL_RenderFillRect(renderer.get(), &rect);
            ExpectTargetIs(PixelsOf(target.get()), "box");
        }
    }
}

}  // namespace
