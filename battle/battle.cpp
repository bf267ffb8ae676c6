// One whole battle: set-up, the READY intro, the frame loop, the result box
// and the records.
#include "battle/battle.h"

#include <stdio.h>

#include "battle/battle_picture.h"
#include "battle/battle_state.h"
#include "battle/battle_steps.h"
#include "data/game_data.h"
#include "data/sound_by_key.h"
#include "frame/frame.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "screens/selection.h"

enum {
    READY_FRAMES = 128,
    FINAL_PICTURE_FRAMES = 50,
    RESULT_FRAMES = 150,
};

// The kingdom's defeat, as the result box says it.
static const char DefeatSentence[] = "dizovadはこの戦いに敗れ去ってしまった……";

static void DrawBattlePicture(int frame)
{
    DrawGraph(0, 0, BattleBackground, 0);
    DrawBattle(frame);
}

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

static int EndingOfStage(int stage)
{
    switch (stage) {
    case 9: return 1;
    case 11: return 2;
    case 12: return 3;
    default: return 0;
    }
}

// Draws the outcome into the result box and updates the records in memory;
// the ending number to play.
static int DecideResult(void)
{
    unsigned int white = GetColorValue(255, 255, 255);
    int ending = 0;

    if (TimeLeft == 0) {
        DrawString(136, 50, "TIME UP!", white, 0);
    } else if (PlayerVisible != 0 && PlayerHp != 0) {
        DrawString(136, 50, "YOU WIN!", white, 0);
        if (SelectedStage == Progress) {
            Progress += 1;
            ending = EndingOfStage(SelectedStage);
        }
        if (SelectedMode == MODE_NORMAL && TimeLeft > BestTime[SelectedStage][PlayerTank]) {
            BestTime[SelectedStage][PlayerTank] = TimeLeft;
        }
    } else if (SelectedMode == MODE_NORMAL) {
        DrawString(34, 34, DefeatSentence, white, 0);
        if (KillingWeaponName[0] != '\0') {
            DrawFormatString(34, 50, GetColorValue(128, 128, 128), "＃とどめに受けた技：%s",
                             KillingWeaponName);
        }
    } else {
        DrawString(136, 50, "GAME END", white, 0);
        if (Score > BestScore[SelectedStage][PlayerTank]) {
            BestScore[SelectedStage][PlayerTank] = Score;
        }
    }
    return ending;
}

static int ShowResult(void)
{
    DrawBattlePicture(0);
    WaitFrames(FINAL_PICTURE_FRAMES);

    DrawBox(16, 16, 304, 96, GetColorValue(0, 0, 0), 1);
    DrawBox(17, 17, 303, 95, GetColorValue(255, 255, 255), 1);
    DrawBox(18, 18, 302, 94, GetColorValue(0, 0, 0), 1);
    int ending = DecideResult();
    WaitFrames(RESULT_FRAMES);

    DrawBox(0, 0, 320, 240, GetColorValue(0, 0, 0), 1);
    EndFrame();
    return ending;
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
