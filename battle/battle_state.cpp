// The battle's shared state and the values every battle starts from.
#include "battle/battle_state.h"

#include "battle/shot_pool.h"
#include "data/game_data.h"
#include "data/selection.h"

// Keeps one set of globals for the whole battle and puts them back to their starting values in
// ResetBattleState. The reset reads the selected stage and mode, so both must be chosen before it
// runs, and it leaves BattleBackground as it was.
int PlayerTank;
int PlayerHp;
int MainReload, SubReload, SpecialReload;
int MainRounds, SubRounds, SpecialRounds;
int PlayerX;
int PlayerAnim = ANIM_NONE;
int PlayerVisible;
int PlayerDown;
EnemySlot EnemySlots[ENEMY_ROW_COUNT];
int Score;
int TimeLeft;
int StageCleared;
int ShowHpNumbers;

int BattleFrame;
int MainRefill, SubRefill, SpecialRefill;
char KillingWeaponName[17];
int BattleBackground = -1;

void ResetBattleState(int tank)
{
    KillingWeaponName[0] = '\0';
    MainRefill = 0;
    SubRefill = 0;
    SpecialRefill = 0;
    BattleFrame = 0;

    ShowHpNumbers = 0;
    PlayerTank = tank;

    const TankSpec* spec = &TankTable[tank];
    PlayerHp = spec->Hp;

    MainReload = spec->Main.Reload;
    SubReload = spec->Sub.Reload;
    SpecialReload = spec->Special.Reload;
    MainRounds = spec->Main.Rounds;
    SubRounds = spec->Sub.Rounds;
    SpecialRounds = spec->Special.Rounds;

    // Centres the tank in the 3200-unit field: a width of 40 pixels gives 1600 - 200 = 1400.
    PlayerX = 1600 - (spec->Width * 10) / 2;
    PlayerAnim = ANIM_NONE;
    PlayerVisible = 1;

    for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
        // The other fields may keep old values, since SpawnEnemies fills them when the row is
        // taken.
        EnemySlots[k].Type = -1;
    }
    ClearShotPool();

    if (SelectedMode == MODE_NORMAL) {
        Score = StageTable[SelectedStage].TargetScore;
        TimeLeft = StageTable[SelectedStage].TimeLimit;
    } else {
        Score = 0;
        TimeLeft = ENDURANCE_TIME_LEFT;
    }

    StageCleared = 0;
    PlayerDown = 0;
}
