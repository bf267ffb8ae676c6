// The speed and load figures, counted every frame and shown once per
// wall-clock second in the caption and the overlay.
#include "frame/perf_stats.h"

#include <stdio.h>

#include "frame/frame_state.h"
#include "platform/platform.h"

int StatFrames = 0;
int StatWorkSum = 0;
static LocalDateTime ClockReading;
int LastSecond = -1;  // so that the first frame always updates
int SpeedPercent = 0;
int LoadPercent = 0;
char OverlayText[128];
char CaptionText[132];

static int ClampFigure(int percent)
{
    if (percent < 0) {
        return 0;
    }
    if (percent > 999) {
        return 999;
    }
    return percent;
}

void UpdatePerfStats(void)
{
    StatFrames += 1;
    // FrameWorkMs still holds the previous frame's work time here; x5 makes
    // it a percentage of the 20 ms frame.
    StatWorkSum += FrameWorkMs * 5;

    GetLocalDateTime(&ClockReading);
    if (ClockReading.Second == LastSecond) {
        return;
    }
    LastSecond = ClockReading.Second;

    // 50 frames a second is 100%.
    SpeedPercent = ClampFigure(StatFrames * 2);
    LoadPercent = ClampFigure(StatWorkSum / StatFrames);

    snprintf(OverlayText, sizeof OverlayText, "S:%d%% P:%d%%", SpeedPercent, LoadPercent);
    // The clamps hold the figures to three digits, so the caption always fits.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-truncation"
    snprintf(CaptionText, sizeof CaptionText, "Kelmaris [%s]", OverlayText);
#pragma GCC diagnostic pop
    SetMainWindowText(CaptionText);

    StatWorkSum = 0;
    StatFrames = 0;
}
