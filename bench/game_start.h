// The game started for a benchmark as WinMain starts it, in window mode:
// the standard screen unless enlarged, the options, the transparent colour,
// the assets (from dat/ in the working directory), the display and the
// default font, from a save that holds the records now in memory.
#ifndef KELMARIS_BENCH_GAME_START_H
#define KELMARIS_BENCH_GAME_START_H

#include "tests/support/game_start.h"

inline bool StartLikeTheGame(bool enlarged, int overlay)
{
    testsupport::ScreenChoice choice;
    choice.enlarged = enlarged;
    choice.overlay = overlay;
    return testsupport::StartLikeWinMain(choice);
}

#endif
