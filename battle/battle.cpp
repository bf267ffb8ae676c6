// One whole battle: set-up, the READY intro, the frame loop, the result box
// and the records.
#include "battle/battle.h"

#include <stdio.h>

#include "battle/battle_picture.h"
#include "battle/battle_result.h"
#include "battle/battle_state.h"
#include "battle/battle_steps.h"
#include "data/game_data.h"
#include "data/selection.h"
#include "data/sound_by_key.h"
#include "frame/frame.h"
#include "platform/platform.h"

// Runs one battle from start to finish. RunBattle resets the state for the given tank, loads the
// stage's background and music, plays the fade-in, then steps and draws frames until StepBattle
// returns non-zero. The background handle is shared with the picture code, so it is loaded before
// the intro and deleted only after the result box.
enum {
    READY_FRAMES = 128,
};

static void LoadBattleStage(void)
{
    const StageSpec* stage = &StageTable[SelectedStage];
    char path[32];
    snprintf(path, sizeof path, ".\\dat\\GRback%1d.dat", stage->Background);
    BattleBackground = LoadGraphFile(path);
    PlayMusicByKey(stage->Music, PLAY_LOOP);
}

static void RunReadyIntro(void)
{
    for (int j = 0; j < READY_FRAMES; j++) {
        DrawBattlePicture(0);
        // The black cover's alpha falls from 255 at j = 0 to 1 at j = 127, never below zero.
        SetDrawBlendMode(BLEND_ALPHA, 255 - 2 * j);
        DrawBox(0, 0, 320, 240, GetColorValue(0, 0, 0), 1);
        SetDrawBlendMode(BLEND_NONE, 255);
        if (j % 16 < 8) {
            DrawString(145, 114, "READY", GetColorValue(255, 255, 255), 0);
        }
        EndFrame();
    }
    // Nothing typed during the intro reaches the battle.
    ClearCharInput();
}

static void RunBattleLoop(void)
{
    BattleFrame = 0;
    for (;;) {
        // Stepping comes before drawing, so this loop does not draw the frame that ends the
        // battle.
        if (StepBattle() != 0) {
            return;
        }
        DrawBattlePicture(BattleFrame);
        EndFrame();
        BattleFrame += 1;
        if (BattleFrame >= BATTLE_FRAME_WRAP) {
            BattleFrame = 0;
        }
    }
}

int RunBattle(int tank)
{
    ResetBattleState(tank);
    LoadBattleStage();
    RunReadyIntro();
    RunBattleLoop();
    int ending = ShowResult();
    DeleteGraph(BattleBackground, 0);
    BattleBackground = -1;
    return ending;
}
