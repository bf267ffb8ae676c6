// The back and front screens, blank graphics as draw targets, presenting,
// and the enlarged modes' stretch onto the front screen.
#include <cstdlib>

#include "tests/platform_graphics/graphics_fixture.h"
#include "tests/platform_graphics/picture_files.h"

namespace {

using Screens = GraphicsTest;

TEST_F(Screens, FlipShowsTheBackScreenAndKeepsIt) {
    Start();
    EXPECT_EQ(Back(0, 0), 0u);
    EXPECT_EQ(kel::graphics::ReadPixel(SCREEN_FRONT, 319, 239), 0u);
    DrawBox(0, 0, 10, 10, 0xFF0000, 1);
    ASSERT_EQ(FlipScreen(), 0);
    ASSERT_EQ(headless::PresentCount(), 1);
    const headless::Picture& shown = headless::LastPresented();
    ASSERT_EQ(shown.width, 320);
    ASSERT_EQ(shown.height, 240);
    EXPECT_EQ(shown.At(9, 9), 0xFF0000u);
    EXPECT_EQ(shown.At(10, 10), 0u);

    // Nothing is cleared: the next picture is drawn over the last.
    EXPECT_EQ(Back(5, 5), 0xFF0000u);
    DrawBox(20, 0, 30, 10, 0x00FF00, 1);
    FlipScreen();
    EXPECT_EQ(headless::LastPresented().At(5, 5), 0xFF0000u);
    EXPECT_EQ(headless::LastPresented().At(25, 5), 0x00FF00u);
    EXPECT_EQ(kel::graphics::ReadPixel(SCREEN_FRONT, 25, 5), 0x00FF00u);
}

TEST_F(Screens, AfterAFlipTheBackKeepsItsPictureAndTheFrontShowsTheFlippedOne) {
    Start();
    const uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
    auto front = [](int x, int y) { return kel::graphics::ReadPixel(SCREEN_FRONT, x, y); };
    DrawBox(0, 0, 320, 240, kRed, 1);
    DrawBox(10, 10, 20, 20, kGreen, 1);
    ASSERT_EQ(FlipScreen(), 0);

    // A draw over part of the back lands on the kept picture; the front
    // still shows what was flipped.
    DrawBox(30, 30, 40, 40, kBlue, 1);
    EXPECT_EQ(Back(15, 15), kGreen);
    EXPECT_EQ(Back(35, 35), kBlue);
    EXPECT_EQ(front(35, 35), kRed);
    FlipScreen();
    EXPECT_EQ(headless::LastPresented().At(35, 35), kBlue);
    EXPECT_EQ(headless::LastPresented().At(15, 15), kGreen);

    // A blended full-screen box mixes with the kept picture.
    SetDrawBlendMode(BLEND_ALPHA, 128);
    DrawBox(0, 0, 320, 240, 0, 1);
    SetDrawBlendMode(BLEND_NONE, 255);
    EXPECT_EQ(Back(15, 15), 0x007F00u);
    FlipScreen();

    // An opaque full-screen box replaces it, and leaves the front alone.
    DrawBox(0, 0, 320, 240, 0x101010, 1);
    EXPECT_EQ(front(15, 15), 0x007F00u);
    EXPECT_EQ(Back(15, 15), 0x101010u);

    // Flipping twice with nothing drawn between shows the same picture.
    FlipScreen();
    const int presents = headless::PresentCount();
    FlipScreen();
    EXPECT_EQ(headless::PresentCount(), presents + 1);
    EXPECT_EQ(headless::LastPresented().At(15, 15), 0x101010u);

    // Drawn straight onto the front, shown when the game turns back; the
    // back does not get it.
    ASSERT_EQ(SetDrawScreen(SCREEN_FRONT), 0);
    DrawBox(50, 50, 60, 60, kGreen, 1);
    ASSERT_EQ(SetDrawScreen(SCREEN_BACK), 0);
    EXPECT_EQ(headless::LastPresented().At(55, 55), kGreen);
    EXPECT_EQ(Back(55, 55), 0x101010u);
}

TEST_F(Screens, TheEnlargedPresentShowsEveryPixelAsATwoByTwoBlock) {
    Start(/*enlarged=*/true);
    int work = CreateBlankGraph(320, 240);
    ASSERT_NE(work, -1);
    ASSERT_EQ(SetDrawScreen(work), 0);
    DrawBox(0, 0, 1, 1, 0xFF0000, 1);
    DrawBox(1, 0, 2, 1, 0x00FF00, 1);
    DrawBox(319, 239, 320, 240, 0x0000FF, 1);
    EXPECT_EQ(Back(0, 0), 0u);  // the work screen, not the back screen

    ASSERT_EQ(SetDrawScreen(SCREEN_FRONT), 0);
    ASSERT_EQ(DrawStretchGraph(0, 0, 640, 480, work, 0), 0);
    EXPECT_EQ(headless::PresentCount(), 0);
    // Shown when the game turns back to its work screen.
    ASSERT_EQ(SetDrawScreen(work), 0);
    ASSERT_EQ(headless::PresentCount(), 1);
    const headless::Picture& shown = headless::LastPresented();
    ASSERT_EQ(shown.width, 640);
    ASSERT_EQ(shown.height, 480);
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) EXPECT_EQ(shown.At(x, y), 0xFF0000u);
    for (auto [x, y] : {std::pair{2, 0}, {3, 0}, {2, 1}, {3, 1}}) EXPECT_EQ(shown.At(x, y), 0x00FF00u);
    EXPECT_EQ(shown.At(4, 0), 0u);
    EXPECT_EQ(shown.At(0, 2), 0u);
    for (auto [x, y] : {std::pair{638, 478}, {639, 479}}) EXPECT_EQ(shown.At(x, y), 0x0000FFu);
    EXPECT_EQ(shown.At(637, 479), 0u);

    // The next frame's changes reach the front screen too.
    DrawBox(0, 0, 1, 1, 0xFFFFFF, 1);
    SetDrawScreen(SCREEN_FRONT);
    DrawStretchGraph(0, 0, 640, 480, work, 0);
    SetDrawScreen(work);
    EXPECT_EQ(headless::PresentCount(), 2);
    EXPECT_EQ(headless::LastPresented().At(1, 1), 0xFFFFFFu);
}

TEST_F(Screens, BlankGraphsAreBlackDrawTargets) {
    Start();
    int blank = CreateBlankGraph(16, 8);
    ASSERT_NE(blank, -1);
    EXPECT_EQ(kel::graphics::ReadPixel(blank, 15, 7), 0u);
    EXPECT_EQ(kel::graphics::ReadPixel(blank, 16, 0), 0u);
    ASSERT_EQ(SetDrawScreen(blank), 0);
    DrawBox(0, 0, 100, 100, 0x123456, 1);  // clipped to the graphic
    SetDrawScreen(SCREEN_BACK);
    EXPECT_EQ(kel::graphics::ReadPixel(blank, 15, 7), 0x123456u);
    EXPECT_EQ(Back(0, 0), 0u);
    DrawGraph(100, 100, blank, 0);
    EXPECT_EQ(Back(100, 100), 0x123456u);
    EXPECT_EQ(Back(115, 107), 0x123456u);
    EXPECT_EQ(Back(116, 107), 0u);
}

TEST_F(Screens, OnlyScreensAndBlankGraphsCanBeTargets) {
    Start();
    fixture::WriteFile("p.png", fixture::PngBytes(fixture::Filled(4, 4, 0xFF0000)));
    int picture = LoadGraphFile("p.png");
    ASSERT_NE(picture, -1);
    EXPECT_EQ(SetDrawScreen(picture), -1);
    EXPECT_EQ(SetDrawScreen(9999), -1);
    DrawBox(0, 0, 1, 1, 0xFFFFFF, 1);
    EXPECT_EQ(Back(0, 0), 0xFFFFFFu);  // the target stayed the back screen

    // A deleted target hands drawing back to the back screen.
    int blank = CreateBlankGraph(8, 8);
    SetDrawScreen(blank);
    DeleteGraph(blank, 0);
    DrawBox(2, 2, 3, 3, 0x00FF00, 1);
    EXPECT_EQ(Back(2, 2), 0x00FF00u);
}

TEST_F(Screens, RequestedFailures) {
    Start();
    headless::FailOperation("CreateBlankGraph");
    headless::FailOperation("SetTransparentColor");
    EXPECT_EQ(CreateBlankGraph(320, 240), -1);
    EXPECT_EQ(SetTransparentColor(0, 255, 255), -1);
}

TEST_F(Screens, EndingTheLibraryFreesItsGraphics) {
    Start();
    int blank = CreateBlankGraph(8, 8);
    ASSERT_NE(blank, -1);
    ASSERT_EQ(EndLibrary(), 0);
    EXPECT_EQ(DrawGraph(0, 0, blank, 0), -1);
    Start();
    EXPECT_EQ(DrawGraph(0, 0, blank, 0), -1);
    EXPECT_NE(CreateBlankGraph(8, 8), blank);
}

TEST_F(Screens, PresentedPicturesAreRgbCodesWhateverWasDrawn) {
    Start();
    SetTransparentColor(0, 255, 255);
    fixture::Pixels pixels = fixture::Filled(4, 4, 0x00FFFF);
    pixels.At(1, 1) = 0x123456;
    fixture::WriteFile("p.png", fixture::PngBytes(pixels));
    int picture = LoadGraphFile("p.png");
    DrawGraph(0, 0, picture, 1);
    SetDrawBlendMode(BLEND_ALPHA, 128);
    DrawGraph(10, 0, picture, 1);
    SetDrawBlendMode(BLEND_NONE, 255);
    DrawRotatedGraph(30, 30, 1.5, 0.5, picture, 1, 0);
    DrawString(50, 0, "Text", 0xFFFFFF, 0);
    DrawLine(0, 100, 300, 120, 0x808080);
    // SDL's own mirrored and smoothed copies fill the unused byte.
    DrawRotatedGraph(60, 30, 1.0, 0.0, picture, 1, 1);
    SetDrawFilterMode(FILTER_BILINEAR);
    DrawStretchGraph(-3, 60, 50, 77, picture, 1);
    SetDrawFilterMode(FILTER_NEAREST);
    FlipScreen();
    for (uint32_t pixel : headless::LastPresented().pixels) ASSERT_EQ(pixel & 0xFF000000u, 0u);
    // And again into the other buffer of the pair the flip swaps.
    DrawRotatedGraph(100, 30, 2.0, 0.0, picture, 1, 1);
    FlipScreen();
    for (uint32_t pixel : headless::LastPresented().pixels) ASSERT_EQ(pixel & 0xFF000000u, 0u);
    EXPECT_EQ(headless::LastPresented().At(1, 1), 0x123456u);
}

TEST_F(Screens, AProcessThatExitsWithGraphicsLoadedEndsCleanly) {
    // The screens alone: the sound service is no part of this, and a child
    // forked from this busy test process is better off without it.
    headless::ChildResult result = headless::RunChild([] {
        if (!kel::graphics::InitScreens(320, 240)) return 1;
        int blank = CreateBlankGraph(16, 16);
        int cut = DeriveGraph(0, 0, 8, 8, blank);
        DrawGraph(0, 0, cut, 1);
        DrawString(0, 0, "exit", 0xFFFFFF, 0);
        FlipScreen();
        std::exit(3);
    });
    EXPECT_EQ(result.exitCode, 3);
}

}  // namespace
