// The rules of one battle frame in their fixed order.
#include "battle/battle_steps.h"

int StepBattle(void)
{
    HandleTypedCharacter();
    MoveTank();
    FirePlayerWeapons();
    FireEnemyWeapons();
    SpawnEnemies();
    MoveEnemies();
    MoveShots();
    HitShots();
    ReloadPlayerWeapons();
    ReloadEnemyWeapons();
    CountDownTimer();
    RefillEndurance();
    // Either way out leaves at once: the rest of the frame does not run.
    if (AnimatePlayer() != 0) {
        return 1;
    }
    AnimateEnemies();
    CheckTimeUp();
    return CheckQuotaClear();
}
