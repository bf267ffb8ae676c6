// The library started as the game starts it, for the benchmarks: window
// mode, the standard screen unless enlarged, the options, the transparent
// colour, the assets (from dat/ in the working directory), the display and
// the default font.
#ifndef KELMARIS_BENCH_GAME_START_H
#define KELMARIS_BENCH_GAME_START_H

#include "data/assets.h"
#include "frame/frame.h"
#include "platform/platform.h"

inline bool StartLikeTheGame(bool enlarged, int overlay)
{
    ChangeWindowMode(1);
    if (!enlarged) SetScreenMode(320, 240, 16, -1);
    if (InitLibrary() != 0) return false;
    SetUse3DDrawFlag(0);
    SetUseHardwareScreenFlag(0);
    SetUseVideoMemoryGraphFlag(0);
    SetFlipVSyncFlag(0);
    if (SetTransparentColor(0, 255, 255) != 0) return false;
    if (LoadAssets() != 0) return false;
    if (SetupDisplay(enlarged ? 1 : 0, 0, overlay) != 0) return false;
    SetDefaultFontFace("ＭＳ ゴシック", 1);
    SetDefaultFontSize(12);
    SetDefaultFontThickness(4);
    SetDefaultFontType(0);
    return true;
}

#endif
