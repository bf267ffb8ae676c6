// The stage's own clock and goal in normal mode: the timer, time-up and the
// clear once the target score is destroyed.
#include "battle/battle_state.h"
#include "battle/battle_steps.h"
#include "data/selection.h"
#include "data/sound_by_key.h"
#include "platform/platform.h"

enum {
    FRAMES_PER_TICK = 5,
};

void CountDownTimer(void)
{
    if (SelectedMode != MODE_NORMAL || BattleFrame % FRAMES_PER_TICK != 0) {
        return;
    }
    TimeLeft -= 1;
    if (TimeLeft <= 0) {
        TimeLeft = 0;
    }
}

void CheckTimeUp(void)
{
    if (SelectedMode != MODE_NORMAL || TimeLeft != 0 || StageCleared != 0 || PlayerDown != 0) {
        return;
    }
    PlayerHp = 0;
    StartTankDestruction();
}

int CheckQuotaClear(void)
{
    if (SelectedMode != MODE_NORMAL) {
        return 0;
    }
    if (Score == 0 && StageCleared == 0) {
        // Whatever is still on the field goes down with the target: no
        // points, no death weapons, and a destruction already under way
        // starts again.
        for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
            if (EnemySlots[k].Type != -1) {
                EnemySlots[k].Hp = 0;
                EnemySlots[k].Anim = DESTRUCTION_START;
                StopMusicPlayback();
                PlaySoundByKey(SOUND_DESTRUCTION);
            }
        }
        StageCleared = 1;
    }
    if (StageCleared == 0) {
        return 0;
    }
    for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
        if (EnemySlots[k].Type != -1) {
            return 0;
        }
    }
    return 1;
}
