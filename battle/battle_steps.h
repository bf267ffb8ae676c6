// The steps of one battle frame, in the order StepBattle runs them. Each
// works on the battle state; the two that can end the battle say so.
#ifndef KELMARIS_BATTLE_BATTLE_STEPS_H
#define KELMARIS_BATTLE_BATTLE_STEPS_H

enum {
    KEY_Z = 0x2C,  // main gun
    KEY_X = 0x2D,  // sub gun
    KEY_C = 0x2E,  // special weapon
    KEY_LEFT = 0xCB,
    KEY_RIGHT = 0xCD,

    CHAR_SELF_DESTRUCT = '0',
    CHAR_HP_NUMBERS = '9',
};

void HandleTypedCharacter(void);  // pause, self-destruct, HP numbers
void MoveTank(void);
void FirePlayerWeapons(void);
void FireEnemyWeapons(void);
void SpawnEnemies(void);
void MoveEnemies(void);
void MoveShots(void);
void HitShots(void);
void ReloadPlayerWeapons(void);
void ReloadEnemyWeapons(void);
void CountDownTimer(void);
void RefillEndurance(void);
int AnimatePlayer(void);  // 1 when the tank's destruction has run out
void AnimateEnemies(void);
void CheckTimeUp(void);
int CheckQuotaClear(void);  // 1 when cleared and every row is empty

// Every step of one frame, in the order above; 1 when the battle ends in
// this frame (the frame is then not drawn).
int StepBattle(void);

// The tank's destruction as self-destruct, time-up and a killing hit start
// it: music stopped, the destruction sound, the tank down.
void StartTankDestruction(void);

// Hit sound of a weapon kind, for a hit that leaves its target alive.
int HitSoundOfKind(int kind);

#endif
