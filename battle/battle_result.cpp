// The end of a battle: the held final picture, the result box with the
// outcome, the progress and best records, and one black frame.
#include "battle/battle_result.h"

#include "battle/battle_picture.h"
#include "battle/battle_state.h"
#include "data/selection.h"
#include "frame/frame.h"
#include "platform/platform.h"
#include "save/save_data.h"

enum {
    FINAL_PICTURE_FRAMES = 50,
    RESULT_FRAMES = 150,
};

const char DefeatSentence[] = "dizovadはこの戦いに敗れ去ってしまった……";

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

int ShowResult(void)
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
