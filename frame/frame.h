// The frame end step every screen calls once per frame, the key state it
// refreshes, and the display set-up made once at start-up.
#ifndef KELMARIS_FRAME_FRAME_H
#define KELMARIS_FRAME_FRAME_H

extern char KeyState[256];  // by scan code: 1 down, 0 up; refreshed by EndFrame

int SetupDisplay(int enlarged, int rateIndex, int overlay);
void EndFrame(void);
void WaitFrames(int n);

#endif
