// Boxes, lines, pictures, stretching and turning, with the draw state:
// blending, brightness and the colour key.
#include <cmath>
#include <numbers>

#include "tests/platform_graphics/graphics_fixture.h"
#include "tests/platform_graphics/picture_files.h"

namespace {

// Colours are written as 0x00RRGGBB, the form Back returns, so they compare directly with what is
// read off the screen. Black, 0, is what an untouched pixel is expected to read.
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kCyan = 0x00FFFF;
constexpr uint32_t kWhite = 0xFFFFFF;

// Every test in this group starts from a running 320x240 library and draws to the back screen,
// then probes single pixels through Back.
class Drawing : public GraphicsTest {
protected:
    // The base SetUp must come first: it makes the work folder and resets the headless backend
    // before Start sets the screen mode and initialises the library.
    void SetUp() override {
        GraphicsTest::SetUp();
        Start();
    }

    // A picture file of these pixels, loaded.
    static int Load(const fixture::Pixels& pixels) {
        // The file name is reused, so a second call overwrites the first picture's file. Tests
        // hold on to the handles alone; a failed load comes back as -1.
        fixture::WriteFile("picture.png", fixture::PngBytes(pixels));
        return LoadGraphFile("picture.png");
    }
};

TEST_F(Drawing, BoxesLeaveOutTheirRightAndBottomEdges) {
    // Covers x 10 to 29 and y 20 to 24. The probes take both inner corners, then one pixel beyond
    // each of the four sides.
    ASSERT_EQ(DrawBox(10, 20, 30, 25, GetColorValue(255, 0, 0), 1), 0);
    EXPECT_EQ(Back(10, 20), kRed);
    EXPECT_EQ(Back(29, 24), kRed);
    EXPECT_EQ(Back(30, 20), 0u);
    EXPECT_EQ(Back(10, 25), 0u);
    EXPECT_EQ(Back(9, 20), 0u);
    EXPECT_EQ(Back(10, 19), 0u);

    // Outline: the same edges, nothing inside.
    ASSERT_EQ(DrawBox(100, 100, 110, 105, GetColorValue(0, 0, 255), 0), 0);
    // The outline of this 10x5 box runs along columns 100 and 109 and rows 100 and 104, so (104,
    // 102) is inside it and must stay black.
    EXPECT_EQ(Back(100, 100), kBlue);
    EXPECT_EQ(Back(109, 104), kBlue);
    EXPECT_EQ(Back(109, 102), kBlue);
    EXPECT_EQ(Back(104, 102), 0u);
    EXPECT_EQ(Back(110, 102), 0u);
    EXPECT_EQ(Back(104, 105), 0u);

    // Empty or inverted boxes and boxes far outside draw nothing and do no harm.
    EXPECT_EQ(DrawBox(50, 50, 50, 60, kWhite, 1), 0);
    // Inverted in x only, 60 to 55; the corners are not swapped, and the call still returns 0.
    EXPECT_EQ(DrawBox(60, 60, 55, 70, kWhite, 1), 0);
    EXPECT_EQ(Back(50, 55), 0u);
    // The box is 4000000000 wide, more than a 32-bit int holds, so a plain int subtraction of the
    // corners would overflow. Only its bottom edge, row 5 - 1 = 4, crosses the screen.
    EXPECT_EQ(DrawBox(-2000000000, -2000000000, 2000000000, 5, GetColorValue(0, 255, 0), 0), 0);
    EXPECT_EQ(Back(0, 4), kGreen);
    EXPECT_EQ(Back(0, 5), 0u);
    EXPECT_EQ(Back(0, 0), 0u);  // the outline's top edge lies far above
}

TEST_F(Drawing, AlphaBlendingMixesAndIsClamped) {
    struct Case {
        int alpha;
        int expected;  // white over black
    };
    // White over black gives the alpha itself in each channel, as 255 * 64 / 255 = 64. Alphas
    // below 0 act as 0 and those above 255 as 255.
    const Case cases[] = {{0, 0}, {-5, 0}, {64, 64}, {127, 127}, {255, 255}, {300, 255}};
    int x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        ASSERT_EQ(SetDrawBlendMode(BLEND_ALPHA, c.alpha), 0);
        DrawBox(x, 0, x + 4, 4, kWhite, 1);
        DrawLine(x, 10, x + 4, 10, kWhite);
        // The blend mode stays set until changed, so it is put back here; the plain red box after
        // the loop depends on that.
        SetDrawBlendMode(BLEND_NONE, 255);
        // The same value in all three channels, for example 64 becomes 0x404040.
        uint32_t grey = (c.expected << 16) | (c.expected << 8) | c.expected;
        EXPECT_TRUE(Near(Back(x, 0), grey, 1)) << std::hex << Back(x, 0);
        EXPECT_TRUE(Near(Back(x + 1, 10), grey, 1)) << std::hex << Back(x + 1, 10);
        // The tolerance of 1 would let a faint trace through, so alpha 0 is also checked for exact
        // black.
        if (c.expected == 0) {
            EXPECT_EQ(Back(x, 0), 0u);
        }
        // Each case gets its own patch of black; drawing over an earlier result would change the
        // mix.
        x += 10;
    }

    // A picture blended half over red.
    int picture = Load(fixture::Filled(4, 4, kBlue));
    ASSERT_NE(picture, -1);
    DrawBox(100, 100, 104, 104, kRed, 1);
    SetDrawBlendMode(BLEND_ALPHA, 128);
    DrawGraph(100, 100, picture, 0);
    SetDrawBlendMode(BLEND_NONE, 255);
    // Blue at 128 over red leaves 255 * 127 / 255 = 127 (0x7F) of red and gives 128 (0x80) of
    // blue. The tolerance allows for different rounding of the half.
    EXPECT_TRUE(Near(Back(101, 101), 0x7F0080, 2)) << std::hex << Back(101, 101);
}

TEST_F(Drawing, BrightnessMultipliesEverythingDrawn) {
    int picture = Load(fixture::Filled(4, 4, kWhite));
    ASSERT_NE(picture, -1);
    ASSERT_EQ(SetDrawBrightness(128, 255, 0), 0);
    DrawBox(0, 0, 4, 4, kWhite, 1);
    DrawLine(0, 10, 4, 10, kWhite);
    DrawGraph(10, 0, picture, 0);
    DrawGraph(20, 0, picture, 1);
    DrawStretchGraph(30, 0, 38, 8, picture, 0);
    // White times (128, 255, 0) / 255, channel by channel.
    const uint32_t expected = 0x80FF00;
    // One probe for each kind of drawing: box, line, picture without and with the transparency
    // flag, and stretched picture.
    for (auto [x, y] : {std::pair{1, 1}, {1, 10}, {11, 1}, {21, 1}, {31, 1}}) {
        EXPECT_TRUE(Near(Back(x, y), expected, 1)) << x << "," << y << " " << std::hex << Back(x, y);
    }
    // Brightness scales the colour it is given, not just white.
    SetDrawBrightness(128, 128, 128);
    // 200 * 128 / 255 is about 100 (0x64) and 100 * 128 / 255 about 50 (0x32). The new brightness
    // replaces the earlier one; if the two multiplied, red would come out near 50.
    DrawBox(50, 0, 54, 4, GetColorValue(200, 100, 0), 1);
    EXPECT_TRUE(Near(Back(50, 0), 0x643200, 1)) << std::hex << Back(50, 0);
}

TEST_F(Drawing, TheColourKeyIsSkippedOnlyWithTheTransparencyFlag) {
    ASSERT_EQ(SetTransparentColor(0, 255, 255), 0);
    fixture::Pixels pixels = fixture::Filled(2, 1, kCyan);
    pixels.At(1, 0) = kRed;
    // The key in force at load time goes with the picture. The same two pixels are loaded again
    // below under a red key, so any difference in drawing comes from the key alone.
    int cyanKeyed = Load(pixels);
    ASSERT_NE(cyanKeyed, -1);
    // A later transparent colour is for later pictures only.
    ASSERT_EQ(SetTransparentColor(255, 0, 0), 0);
    int redKeyed = Load(pixels);
    ASSERT_NE(redKeyed, -1);

    // A blue backdrop is neither black nor a colour of the picture, so a skipped pixel can be told
    // from a drawn one.
    DrawBox(0, 0, 40, 10, kBlue, 1);
    DrawGraph(0, 0, cyanKeyed, 1);
    DrawGraph(10, 0, cyanKeyed, 0);
    DrawGraph(20, 0, redKeyed, 1);
    DrawStretchGraph(30, 0, 34, 2, cyanKeyed, 1);
    EXPECT_EQ(Back(0, 0), kBlue);
    EXPECT_EQ(Back(1, 0), kRed);
    EXPECT_EQ(Back(10, 0), kCyan);
    EXPECT_EQ(Back(11, 0), kRed);
    EXPECT_EQ(Back(20, 0), kCyan);
    EXPECT_EQ(Back(21, 0), kBlue);
    // Stretched from 2 to 4 wide, the cyan pixel covers x 30 and 31 and is skipped, while the red
    // one covers 32 and 33.
    EXPECT_EQ(Back(31, 1), kBlue);
    EXPECT_EQ(Back(32, 1), kRed);
    // The picture itself still holds the key's colour.
    EXPECT_EQ(kel::graphics::ReadPixel(cyanKeyed, 0, 0), kCyan);
}

TEST_F(Drawing, StretchFillsExactlyItsRectangle) {
    fixture::Pixels pixels = fixture::Filled(2, 2, kRed);
    pixels.At(1, 0) = kGreen;
    pixels.At(0, 1) = kBlue;
    pixels.At(1, 1) = kWhite;
    int picture = Load(pixels);
    ASSERT_NE(picture, -1);
    // From 2x2 to 4x6, so each source pixel becomes a block 2 wide and 3 high.
    ASSERT_EQ(DrawStretchGraph(10, 10, 14, 16, picture, 0), 0);
    // The loops go one pixel beyond the rectangle on every side, to catch drawing that spills
    // over.
    for (int y = 9; y <= 16; ++y) {
        for (int x = 9; x <= 14; ++x) {
            uint32_t expected = 0;
            if (x >= 10 && x < 14 && y >= 10 && y < 16) {
                // Maps a screen pixel back to its source: (13, 15) gives (3 / 2, 5 / 3) = (1, 1),
                // the white one.
                expected = pixels.At((x - 10) / 2, (y - 10) / 3);
            }
            EXPECT_EQ(Back(x, y), expected) << x << "," << y;
        }
    }
    // Half size: one pixel of each 2x2 block.
    int big = Load(fixture::Filled(8, 8, kGreen));
    ASSERT_EQ(DrawStretchGraph(50, 50, 54, 54, big, 0), 0);
    EXPECT_EQ(Back(53, 53), kGreen);
    EXPECT_EQ(Back(54, 53), 0u);
    EXPECT_EQ(Back(53, 54), 0u);
}

TEST_F(Drawing, RotationTurnsClockwiseAboutTheCentre) {
    // 8x4 green with a red 2x2 mark in its top-left corner.
    fixture::Pixels pixels = fixture::Filled(8, 4, kGreen);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) pixels.At(x, y) = kRed;
    int picture = Load(pixels);
    ASSERT_NE(picture, -1);

    // The angle is in radians and positive turns run clockwise on the screen. The position is
    // where the picture's centre goes, not its corner.
    ASSERT_EQ(DrawRotatedGraph(100, 100, 1.0, std::numbers::pi / 2, picture, 0, 0), 0);
    // Turned a quarter clockwise about (100, 100) the picture stands 4 wide
    // and 8 high, and its top-left corner is now its top-right.
    EXPECT_EQ(Back(101, 96), kRed);
    // The turned picture covers x 98 to 101 and y 96 to 103, with the red mark at x 100 to 101 and
    // y 96 to 97.
    EXPECT_EQ(Back(100, 97), kRed);
    EXPECT_EQ(Back(98, 96), kGreen);
    EXPECT_EQ(Back(101, 103), kGreen);
    EXPECT_EQ(Back(98, 103), kGreen);
    // These three lie one pixel outside the left, right and top edges.
    EXPECT_EQ(Back(97, 100), 0u);
    EXPECT_EQ(Back(102, 100), 0u);
    EXPECT_EQ(Back(100, 95), 0u);

    // Unturned at double size, centred.
    ASSERT_EQ(DrawRotatedGraph(200, 100, 2.0, 0.0, picture, 0, 0), 0);
    // At double size the picture is 16x8 and covers x 192 to 207 and y 96 to 103; the red mark
    // grows to 4x4.
    EXPECT_EQ(Back(192, 96), kRed);
    EXPECT_EQ(Back(195, 99), kRed);
    EXPECT_EQ(Back(196, 96), kGreen);
    EXPECT_EQ(Back(207, 103), kGreen);
    EXPECT_EQ(Back(208, 103), 0u);
    EXPECT_EQ(Back(191, 96), 0u);

    // Scale 0 draws nothing.
    ASSERT_EQ(DrawRotatedGraph(50, 200, 0.0, 1.0, picture, 0, 0), 0);
    for (int y = 190; y < 210; ++y)
        for (int x = 40; x < 60; ++x) ASSERT_EQ(Back(x, y), 0u);
}

TEST_F(Drawing, RotationHonoursTheColourKey) {
    ASSERT_EQ(SetTransparentColor(0, 255, 255), 0);
    fixture::Pixels pixels = fixture::Filled(4, 4, kCyan);
    pixels.At(0, 0) = kRed;
    int picture = Load(pixels);
    // Fills the whole screen, so a keyed pixel shows blue wherever the rotation puts it.
    DrawBox(0, 0, 320, 240, kBlue, 1);
    ASSERT_EQ(DrawRotatedGraph(100, 100, 1.0, std::numbers::pi, picture, 1, 0), 0);
    // A half turn takes the top-left pixel to the bottom-right.
    EXPECT_EQ(Back(101, 101), kRed);
    // Cyan pixels of the turned picture, which covers 98 to 101 both ways; the backdrop shows
    // through them.
    EXPECT_EQ(Back(98, 98), kBlue);
    EXPECT_EQ(Back(100, 100), kBlue);
}

TEST_F(Drawing, LinesLeaveOutTheirEndPoint) {
    // Paints x 10 to 19. The end point is left out in every direction, as the upward and diagonal
    // lines below show.
    DrawLine(10, 50, 20, 50, kWhite);
    EXPECT_EQ(Back(10, 50), kWhite);
    EXPECT_EQ(Back(19, 50), kWhite);
    EXPECT_EQ(Back(20, 50), 0u);
    DrawLine(30, 60, 30, 55, kWhite);  // upwards
    EXPECT_EQ(Back(30, 60), kWhite);
    EXPECT_EQ(Back(30, 56), kWhite);
    EXPECT_EQ(Back(30, 55), 0u);
    DrawLine(40, 40, 44, 44, kWhite);
    EXPECT_EQ(Back(43, 43), kWhite);
    EXPECT_EQ(Back(44, 44), 0u);
    // A line from far away still arrives where it should.
    DrawLine(-100000000, 100, 100, 100, kRed);
    // Both ends of the visible stretch are checked, since clipping a start so far off must not
    // shift the line.
    EXPECT_EQ(Back(0, 100), kRed);
    EXPECT_EQ(Back(99, 100), kRed);
    EXPECT_EQ(Back(100, 100), 0u);
}

TEST_F(Drawing, InvalidHandlesDrawNothing) {
    EXPECT_EQ(DrawGraph(0, 0, 12345, 0), -1);
    EXPECT_EQ(DrawStretchGraph(0, 0, 10, 10, -1, 0), -1);
    EXPECT_EQ(DrawRotatedGraph(10, 10, 1.0, 0.0, 777, 1, 0), -1);
    EXPECT_EQ(DeleteGraph(-1, 0), -1);
    int picture = Load(fixture::Filled(2, 2, kRed));
    EXPECT_EQ(DeleteGraph(picture, 0), 0);
    // A deleted handle is as invalid as one never given out, both for deleting again and for
    // drawing.
    EXPECT_EQ(DeleteGraph(picture, 0), -1);
    EXPECT_EQ(DrawGraph(0, 0, picture, 0), -1);
    // Takes in the whole 10x10 rectangle the refused stretch would have filled.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) ASSERT_EQ(Back(x, y), 0u);
}

TEST_F(Drawing, ColourValuesAreRgbCodes) {
    EXPECT_EQ(GetColorValue(0x12, 0x34, 0x56), 0x123456u);
    // Channels are clamped, not masked: 300 becomes 255 and -1 becomes 0. Masking would give 0x2C
    // and 0xFF.
    EXPECT_EQ(GetColorValue(300, -1, 255), 0xFF00FFu);
}

// Uses no fixture, because GraphicsTest offers Start and this test needs the calls made before
// InitLibrary.
TEST(DrawingBeforeTheLibrary, DoesNothing) {
    headless::Reset();
    EXPECT_EQ(DrawBox(0, 0, 10, 10, 0xFFFFFF, 1), -1);
    EXPECT_EQ(DrawLine(0, 0, 10, 10, 0xFFFFFF), -1);
    EXPECT_EQ(FlipScreen(), -1);
    EXPECT_EQ(SetDrawScreen(SCREEN_FRONT), -1);
    // ReadPixel returns a colour, so it has no -1 to give and answers black instead.
    EXPECT_EQ(kel::graphics::ReadPixel(SCREEN_BACK, 0, 0), 0u);
}

}  // namespace
