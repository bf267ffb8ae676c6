// A battle in full swing for the benchmarks: stage 8 with four enemies in
// mid-field and 128 motionless shots placed where they hit nothing, over
// all three zones and both sides, so every frame does the whole work of a
// crowded battle and the next frame can start from the same scene.
#ifndef KELMARIS_BENCH_CROWDED_BATTLE_H
#define KELMARIS_BENCH_CROWDED_BATTLE_H

#include <string.h>

#include "battle/battle_state.h"
#include "battle/shot_pool.h"
#include "data/game_data.h"
#include "data/selection.h"

struct CrowdedBattle {
    EnemySlot enemies[ENEMY_ROW_COUNT];
    Shot shots[SHOT_POOL_SIZE];
};
inline CrowdedBattle g_crowdedBattle;

inline void BuildCrowdedBattle()
{
    SelectedStage = 7;
    SelectedMode = MODE_NORMAL;
    ResetBattleState(4);
    const int types[ENEMY_ROW_COUNT] = {8, 7, 19, 15};
    for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
        EnemySlots[k] =
            EnemySlot{types[k], EnemyTable[types[k]].Hp / 2, 0, 600 + 500 * k, k % 2, ANIM_NONE};
    }
    const int playerTops[] = {40, 80, 120, 160};  // between the rows' hit bands
    for (int i = 0; i < SHOT_POOL_SIZE; i++) {
        if (i % 2 == 0) {
            ShotPool[i] = Shot{i % PLAYER_WEAPON_COUNT, SIDE_PLAYER, 1, 0, 100 + 23 * (i % 120),
                               playerTops[i % 4] * 10,  i % 5};
        } else {
            // Enemy shots far to the left of the tank (columns 147 to 174):
            // rows 0 to 23 of the enemy weapons are at most 55 pixels wide.
            ShotPool[i] = Shot{i % 24, SIDE_ENEMY, 1, 0, 10 * (i % 80), 300 + 13 * i, i % 5};
        }
    }
    memcpy(g_crowdedBattle.enemies, EnemySlots, sizeof EnemySlots);
    memcpy(g_crowdedBattle.shots, ShotPool, sizeof ShotPool);
}

// Back to the scene as built, with time enough that no time-up comes.
inline void RestoreCrowdedBattle()
{
    memcpy(EnemySlots, g_crowdedBattle.enemies, sizeof EnemySlots);
    memcpy(ShotPool, g_crowdedBattle.shots, sizeof ShotPool);
    TimeLeft = 250;
}

#endif
