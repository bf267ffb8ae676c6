// Holding a battle still until Enter is typed again.
#ifndef KELMARIS_BATTLE_PAUSE_H
#define KELMARIS_BATTLE_PAUSE_H

// Darkens the current picture once, writes "PAUSE" and ends frames until a
// fresh Enter is taken. Touches no battle state.
void RunPause(void);

#endif
