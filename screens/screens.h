// The campaign screens, each one loop of frames that returns when it ends.
#ifndef KELMARIS_SCREENS_SCREENS_H
#define KELMARIS_SCREENS_SCREENS_H

void RunTitle(void);
int RunMapScreen(int playMusic);
int RunBriefing(void);       // 1 when cancelled
int RunTankSelect(void);     // the chosen tank index
void PlayEnding(int index);  // 0..2

#endif
