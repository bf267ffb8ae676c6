// How a battle ended: the result box and the records.
#ifndef KELMARIS_BATTLE_BATTLE_RESULT_H
#define KELMARIS_BATTLE_BATTLE_RESULT_H

// The kingdom's defeat, as the result box says it.
extern const char DefeatSentence[];

// The held final picture, the result box, the records in memory and the
// closing black frame; the ending number to play (0 none, 1..3).
int ShowResult(void);

#endif
