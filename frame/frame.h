// The frame end step every screen calls once per frame, and the display
// set-up made once at start-up.
#ifndef KELMARIS_FRAME_FRAME_H
#define KELMARIS_FRAME_FRAME_H

extern char KeyState[256];       // by scan code: 1 down, 0 up; refreshed by EndFrame
extern int PresentInterval;
extern int PresentSkip;
extern int Enlarged;
extern int WorkScreen;
extern int OverlayOn;
extern int OverlayFont;
extern int FrameWorkMs;
extern int LastFrameTick;

int SetupDisplay(int enlarged, int rateIndex, int overlay);
void EndFrame(void);
void WaitFrames(int n);

#endif
