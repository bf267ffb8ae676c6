// The speed and load figures, once per wall-clock second.
#ifndef KELMARIS_FRAME_PERF_STATS_H
#define KELMARIS_FRAME_PERF_STATS_H

#include "platform/platform.h"

extern int StatFrames;
extern int StatWorkSum;
extern LocalDateTime ClockReading;
extern int LastSecond;
extern int SpeedPercent;
extern int LoadPercent;
extern char OverlayText[128];
extern char CaptionText[132];

void UpdatePerfStats(void);

#endif
