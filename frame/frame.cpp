// The frame end step every screen calls once per frame, and the display
// set-up made once at start-up.
#include "frame/frame.h"

#include <stdlib.h>

#include "frame/frame_state.h"
#include "frame/perf_stats.h"
#include "platform/platform.h"

char KeyState[256];
int PresentInterval = 1;
int PresentSkip = 0;
int Enlarged = 0;
int WorkScreen = -1;
int OverlayOn = 0;
int OverlayFont = -1;
int FrameWorkMs = 0;
int LastFrameTick = 0;

enum {
    SLEEP_UNTIL_MS = 18,   // an idle frame sleeps until this much has passed
    FRAME_PERIOD_MS = 20,  // 50 frames per second at most
    STALL_MS = 1000,       // what a stalled or unmeasurable frame counts as
    KEY_ESCAPE = 0x01,
};

// Milliseconds since a stamp of the wrapping 32-bit clock, read as signed so
// that a wrap between the two readings does no harm.
static int MsSince(int stamp)
{
    return (int)((unsigned int)GetNowMilliseconds(0) - (unsigned int)stamp);
}

static void QuitGame(void)
{
    EndLibrary();
    exit(0);
}

int SetupDisplay(int enlarged, int rateIndex, int overlay)
{
    Enlarged = enlarged;

    switch (rateIndex) {
    case 1: PresentInterval = 2; break;
    case 2: PresentInterval = 5; break;
    case 3: PresentInterval = 10; break;
    default: PresentInterval = 1; break;
    }

    if (Enlarged != 0) {
        WorkScreen = CreateBlankGraph(320, 240);
        if (WorkScreen == -1) {
            return -1;
        }
        SetDrawScreen(WorkScreen);
    } else {
        SetDrawScreen(SCREEN_BACK);
    }

    OverlayOn = overlay;
    if (overlay != 0) {
        OverlayFont =
            CreateFontToHandle("ＭＳ ゴシック", 12, 0, FONTTYPE_NORMAL, CHARSET_SHIFTJIS, -1, -1);
        if (OverlayFont == -1) {
            OverlayFont =
                CreateFontToHandle(NULL, 12, 0, FONTTYPE_NORMAL, CHARSET_SHIFTJIS, -1, -1);
        }
    }
    return 0;
}

static void PresentPicture(void)
{
    PresentSkip = 0;

    // Drawn into the picture itself, so in the enlarged modes it is doubled
    // with everything else; it stays until a screen draws over it.
    if (OverlayOn != 0 && OverlayFont != -1) {
        DrawBox(0, 0, 78, 12, GetColorValue(0, 0, 0), 1);
        DrawStringToHandle(0, 0, OverlayText, GetColorValue(255, 255, 255), OverlayFont, 0, 0);
    }

    if (Enlarged != 0) {
        SetDrawScreen(SCREEN_FRONT);
        DrawStretchGraph(0, 0, 640, 480, WorkScreen, 0);
        SetDrawScreen(WorkScreen);
    } else {
        FlipScreen();
    }
}

void EndFrame(void)
{
    UpdatePerfStats();

    SetDrawFilterMode(FILTER_NEAREST);
    SetDrawBlendMode(BLEND_NONE, 255);
    SetDrawBrightness(255, 255, 255);

    PresentSkip += 1;
    if (PresentSkip >= PresentInterval) {
        PresentPicture();
    }

    FrameWorkMs = MsSince(LastFrameTick);
    if (FrameWorkMs < 0 || FrameWorkMs > STALL_MS) {
        FrameWorkMs = STALL_MS;
    }

    if (FrameWorkMs <= SLEEP_UNTIL_MS) {
        Sleep((unsigned int)(SLEEP_UNTIL_MS - FrameWorkMs));
    }
    // Messages are processed at least once, also in a frame that is late.
    do {
        if (PumpWindowMessages() == -1) {
            QuitGame();
        }
    } while (MsSince(LastFrameTick) < FRAME_PERIOD_MS);

    // A late frame is never made up: the next one is measured from now.
    LastFrameTick = GetNowMilliseconds(0);

    GetKeyStateTable(KeyState);
    if (KeyState[KEY_ESCAPE] == 1) {
        QuitGame();
    }
}

void WaitFrames(int n)
{
    for (int i = 0; i < n; i++) {
        EndFrame();
    }
}
