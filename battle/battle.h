// One whole battle, from set-up to the result box.
#ifndef KELMARIS_BATTLE_BATTLE_H
#define KELMARIS_BATTLE_BATTLE_H

// The ending number: 0 none, 1..3 after the first win of stage index 9, 11, 12.
int RunBattle(int tank);

#endif
