// The speed and load figures, once per wall-clock second.
#ifndef KELMARIS_FRAME_PERF_STATS_H
#define KELMARIS_FRAME_PERF_STATS_H

extern int StatFrames;
extern int StatWorkSum;
extern int LastSecond;
extern int SpeedPercent;
extern int LoadPercent;
extern char OverlayText[128];
extern char CaptionText[132];

void UpdatePerfStats(void);

#endif
