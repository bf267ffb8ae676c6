// The drawing of one frame through the layer: a battle-like picture into
// the back screen and its flip, the enlarged modes' 2x stretch onto the front
// screen, and a status line of text.
#include <benchmark/benchmark.h>

#include "platform/backend/headless/headless.h"
#include "platform/platform.h"

namespace {

// Handles stay -1 until Make() fills them; sprite and shot are cut from sheet, so sheet is painted
// before either is derived.
struct Pictures {
    int background = -1;
    int sheet = -1;
    int sprite = -1;
    int shot = -1;
};

// Pictures made in memory: a background and a sheet with cyan around its
// sprites, as the game's own sheets are.
Pictures Make()
{
    Pictures p;
    p.background = CreateBlankGraph(320, 240);
    p.sheet = CreateBlankGraph(120, 40);
    SetDrawScreen(p.background);
    // Fifteen bands of 16 lines, from colour (0, 96, 255) at y 0 to (224, 96, 31) at y 224.
    for (int y = 0; y < 240; y += 16) DrawBox(0, y, 320, y + 16, GetColorValue(y, 96, 255 - y), 1);
    SetDrawScreen(p.sheet);
    DrawBox(0, 0, 120, 40, GetColorValue(0, 255, 255), 1);
    // Both shapes leave a cyan margin inside their cells: the shot's box starts 4 right and 2 down
    // from its cell's corner at (96, 16).
    DrawBox(4, 10, 36, 40, GetColorValue(90, 110, 60), 1);
    DrawBox(100, 18, 108, 22, GetColorValue(255, 220, 0), 1);
    // The frame benchmark sets no target of its own, so the back screen must be selected again
    // before Make() returns.
    SetDrawScreen(SCREEN_BACK);
    p.sprite = DeriveGraph(0, 0, 40, 40, p.sheet);
    p.shot = DeriveGraph(96, 16, 16, 8, p.sheet);
    return p;
}

void StartLibrary(bool enlarged)
{
    headless::Reset();
    if (!enlarged) SetScreenMode(320, 240, 16, 60);
    InitLibrary();
    // Must equal the cyan that fills the sheet in Make(), or the sprites' margins would be drawn
    // too.
    SetTransparentColor(0, 255, 255);
    SetDefaultFontFace(nullptr, CHARSET_SHIFTJIS);
    SetDefaultFontSize(12);
}

void DrawBattleLikeFrame(const Pictures& p, int frame)
{
    DrawGraph(0, 0, p.background, 0);
    for (int row = 0; row < 4; ++row) {
        // Opacity falls from 255 to 7 over 32 frames, then starts again.
        SetDrawBlendMode(BLEND_ALPHA, 255 - 8 * (frame % 32));
        // x runs from -40 to 319, so a 40-pixel sprite leaves at the right edge and comes back in
        // from beyond the left one.
        int x = (frame * 3 + row * 70) % 360 - 40;
        if (row == 1 || row == 2) {
            // Rows 1 and 2 shrink the sprite to 30x30; the 10 added to the top keeps its foot at
            // 150 - 40 * row, as for the unscaled rows.
            DrawStretchGraph(x, 110 - 40 * row + 10, x + 30, 150 - 40 * row, p.sprite, 1);
        } else {
            DrawGraph(x, 110 - 40 * row, p.sprite, 1);
        }
        SetDrawBlendMode(BLEND_NONE, 255);
    }
    DrawGraph(140, 176, p.sprite, 1);
    // Steps of 37 and 13 spread the shots over the picture, with y between 60 and 199.
    for (int s = 0; s < 40; ++s) DrawGraph((s * 37 + frame) % 320, 60 + (s * 13) % 140, p.shot, 1);
    DrawBox(0, 216, 320, 240, 0, 1);
    DrawString(1, 216, "Tank name", GetColorValue(255, 255, 255), 0);
    DrawFormatString(103, 228, GetColorValue(255, 255, 255), "%3d       %3d       %3d %6d  %4d", 12,
                     34, 5, 123456, frame % 10000);
    DrawBox(1, 229, 61, 239, GetColorValue(255, 0, 0), 1);
    DrawBox(1, 229, 40, 239, GetColorValue(255, 255, 0), 1);
}

void BM_BattleFrameAndFlip(benchmark::State& state)
{
    StartLibrary(false);
    Pictures p = Make();
    int frame = 0;
    for (auto _ : state) {
        DrawBattleLikeFrame(p, frame++);
        FlipScreen();
    }
    EndLibrary();
}
BENCHMARK(BM_BattleFrameAndFlip);

void BM_EnlargedPresent(benchmark::State& state)
{
    StartLibrary(true);
    int work = CreateBlankGraph(320, 240);
    int frame = 0;
    for (auto _ : state) {
        // The work picture is never cleared, so the moving box leaves a red strip behind it; only
        // the box's place changes the work per frame.
        SetDrawScreen(work);
        DrawBox(frame % 300, 0, frame % 300 + 20, 20, GetColorValue(255, 0, 0), 1);
        ++frame;
        SetDrawScreen(SCREEN_FRONT);
        DrawStretchGraph(0, 0, 640, 480, work, 0);
        SetDrawScreen(work);
    }
    EndLibrary();
}
BENCHMARK(BM_EnlargedPresent);

void BM_StatusText(benchmark::State& state)
{
    StartLibrary(false);
    for (auto _ : state) {
        DrawString(97, 216, "Main      Sub       Spcl  SCORE  TIME", GetColorValue(255, 255, 255),
                   0);
        DrawFormatString(103, 228, GetColorValue(255, 255, 255), "%3d       %3d       %3d %6d  %4d",
                         1, 2, 3, 4, 5);
    }
    EndLibrary();
}
BENCHMARK(BM_StatusText);

}  // namespace

BENCHMARK_MAIN();
