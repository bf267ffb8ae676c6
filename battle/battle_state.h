// The state one battle shares between its rules, its shots and its picture.
// All of it is static storage of 32-bit integers, set afresh by each battle.
#ifndef KELMARIS_BATTLE_BATTLE_STATE_H
#define KELMARIS_BATTLE_BATTLE_STATE_H

enum {
    ENEMY_ROW_COUNT = 4,
    FIELD_WIDTH = 3200,          // field units: 320 pixels
    BATTLE_FRAME_WRAP = 1600,    // a multiple of the timer's 5 and the blink's 20
    ENDURANCE_TIME_LEFT = 9999,  // ticks; never counted down
    ENDURANCE_SCORE_MAX = 999999,

    ANIM_NONE = -1,
    HIT_FLASH_LENGTH = 10,  // counters 0..9
    DESTRUCTION_START = 256,
    DESTRUCTION_LENGTH = 32,  // counters 256..287

    DIR_RIGHT = 0,  // entered at the left edge
    DIR_LEFT = 1,   // entered at the right edge
};

// The four enemy rows, indexes of EnemySlots.
enum EnemyRow {
    ROW_NEAR_GROUND = 0,
    ROW_MIDDLE_GROUND = 1,
    ROW_FAR_GROUND = 2,
    ROW_AIR = 3,
};

// One enemy row. Only Type means anything while the row is empty (-1).
struct EnemySlot {
    int Type;  // EnemyTable index, -1 empty
    int Hp;
    int Reload;  // counts up to the type's Reload: ready when equal
    int X;       // left edge in field units, of the width drawn in this row
    int Dir;     // DIR_RIGHT or DIR_LEFT
    int Anim;    // -1 none, 0..9 hit flash, 256..287 destruction
};

extern int PlayerTank;
extern int PlayerHp;
extern int MainReload, SubReload, SpecialReload;
extern int MainRounds, SubRounds, SpecialRounds;
extern int PlayerX;        // left edge of the tank, field units
extern int PlayerAnim;     // -1 none, 0..9 hit flash, 256..287 destruction
extern int PlayerVisible;  // 0 once the tank's destruction has run out
extern int PlayerDown;     // 1 once the tank has been destroyed
extern EnemySlot EnemySlots[ENEMY_ROW_COUNT];
extern int Score;         // normal: target left; endurance: points earned
extern int TimeLeft;      // ticks of 5 frames
extern int StageCleared;  // normal mode: 1 from the frame the target reached 0
extern int ShowHpNumbers;

extern int BattleFrame;                           // 0..1599
extern int MainRefill, SubRefill, SpecialRefill;  // endurance accumulators
// The name of the enemy weapon whose shot destroyed the tank; "" for none.
extern char KillingWeaponName[17];
extern int BattleBackground;

// Everything of a battle's set-up except the background and the music:
// the state every battle starts from, for the given tank and the selected
// stage and mode.
void ResetBattleState(int tank);

#endif
