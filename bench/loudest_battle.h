// A battle at its loudest, for measuring the mix: the stage's music on,
// every row crowded from the start with one of the stage's own enemies, worn
// down so that destructions come at once, and every weapon of the tank
// firing all the time while it drives to and fro. The battle is in
// endurance mode and the tank cannot be destroyed, so that neither a clear
// nor a defeat stops the music. Needs a started library with the game's
// assets; every frame ends with EndFrame, so a headless audio device mixes
// the sound as the game would.
#ifndef KELMARIS_BENCH_LOUDEST_BATTLE_H
#define KELMARIS_BENCH_LOUDEST_BATTLE_H

#include "battle/battle_state.h"
#include "battle/battle_steps.h"
#include "data/game_data.h"
#include "data/selection.h"
#include "data/sound_by_key.h"
#include "frame/frame.h"
#include "platform/backend/headless/headless.h"
#include "platform/platform.h"

inline void PlayLoudestBattle(int stage, int tank, int frames)
{
    SelectedStage = stage;
    SelectedMode = MODE_ENDURANCE;
    ResetBattleState(tank);
    const StageSpec& spec = StageTable[stage];
    for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
        const int type = k == ROW_AIR ? (spec.AirCount > 0 ? spec.AirEnemies[0] : -1)
                                      : spec.GroundEnemies[k % spec.GroundCount];
        if (type == -1) continue;
        EnemySlots[k] = EnemySlot{
            type,     EnemyTable[type].Hp / 10 + 1, EnemyTable[type].Reload, 600 + 500 * k, k % 2,
            ANIM_NONE};
    }
    PlayMusicByKey(StageTable[stage].Music, PLAY_LOOP);
    const int first = headless::FrameNumber();
    for (int key : {KEY_Z, KEY_X, KEY_C}) headless::PressKey(first, key);
    BattleFrame = 0;
    for (int frame = 0; frame < frames; frame++) {
        const int now = headless::FrameNumber();
        const bool right = (frame / 60) % 2 == 0;
        headless::PressKey(now + 1, right ? KEY_RIGHT : KEY_LEFT);
        headless::ReleaseKey(now + 1, right ? KEY_LEFT : KEY_RIGHT);
        PlayerHp = 1 << 20;  // more than any hit takes
        if (StepBattle() != 0) break;
        EndFrame();
        BattleFrame = (BattleFrame + 1) % BATTLE_FRAME_WRAP;
    }
    for (int key : {KEY_Z, KEY_X, KEY_C, KEY_LEFT, KEY_RIGHT})
        headless::ReleaseKey(headless::FrameNumber() + 1, key);
}

#endif
