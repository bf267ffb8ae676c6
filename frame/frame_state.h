// The frame end step's own state: what the display set-up chose and the
// pacing of the frames. Inside frame/ only (the statistics read the last
// frame's work time), and for the tests that look into it.
#ifndef KELMARIS_FRAME_FRAME_STATE_H
#define KELMARIS_FRAME_FRAME_STATE_H

extern int PresentInterval;
extern int PresentSkip;
extern int Enlarged;
extern int WorkScreen;
extern int OverlayOn;
extern int OverlayFont;
extern int FrameWorkMs;
extern int LastFrameTick;

#endif
