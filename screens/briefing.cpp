// The briefing: the chosen stage's story and target score, and the choice
// of normal mode, endurance mode or cancel. It draws no background: the
// black frame the map screen ended with lies under its texts.
#include "data/game_data.h"
#include "data/selection.h"
#include "data/sound_by_key.h"
#include "frame/frame.h"
#include "frame/typed_chars.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "screens/menu_pulse.h"
#include "screens/screens.h"
#include "screens/story_texts.h"
#include "screens/text_lines.h"

enum {
    STRIP_TOP = 208,
    STRIP_BOTTOM = 224,
    LABEL_Y = 210,
    LABEL_PITCH = 72,
    STORY_FIRST_LINE = 2,
};

// Endurance is offered only on a stage already cleared.
static int EnduranceOpen(void)
{
    return SelectedStage < Progress;
}

static void DrawBriefingTexts(void)
{
    const StageSpec* stage = &StageTable[SelectedStage];
    DrawFormatString(0, 18, GetColorValue(0, 255, 0), "ステージ#%d : %s", SelectedStage + 1,
                     stage->Name);

    const BriefingStory* story = &BriefingStories[SelectedStage];
    SetTextLine(STORY_FIRST_LINE);
    for (int i = 0; i < story->LineCount; i++) {
        PrintLine(story->Lines[i]);
    }

    DrawFormatString(24, 194, GetColorValue(255, 255, 0), "このステージの目標スコアは %d 点です。",
                     stage->TargetScore);
}

static void DrawModeStrip(int c)
{
    unsigned int white = GetColorValue(255, 255, 255);
    int m = SelectedMode;

    DrawBox(0, STRIP_TOP, 320, STRIP_BOTTOM, GetColorValue(0, 0, 0), 1);
    DrawBox(LABEL_PITCH * m + 22, STRIP_TOP, LABEL_PITCH * m + 86, STRIP_BOTTOM,
            GetColorValue(0, 0, MenuPulse(c)), 1);
    DrawString(24, LABEL_Y, "通常モード", white, 0);
    DrawString(96, LABEL_Y, "耐久モード", EnduranceOpen() ? white : GetColorValue(127, 127, 127),
               0);
    DrawString(168, LABEL_Y, "キャンセル", white, 0);
}

int RunBriefing(void)
{
    PlayMusicByKey(MUSIC_BRIEFING, PLAY_LOOP);
    DrawBriefingTexts();
    SelectedMode = MODE_NORMAL;
    EndFrame();

    ClearCharInput();
    int c = 0;
    for (;;) {
        if (PeekChar() == CHAR_RIGHT) {
            SelectedMode += 1;
            if (SelectedMode > MODE_CANCEL) {
                SelectedMode = MODE_NORMAL;
            }
            PlaySoundByKey(SOUND_CURSOR);
        }
        if (PeekChar() == CHAR_LEFT) {
            SelectedMode -= 1;
            if (SelectedMode < MODE_NORMAL) {
                SelectedMode = MODE_CANCEL;
            }
            PlaySoundByKey(SOUND_CURSOR);
        }
        if (PeekChar() == CHAR_ENTER) {
            if (SelectedMode == MODE_ENDURANCE && !EnduranceOpen()) {
                PlaySoundByKey(SOUND_REFUSE);
            } else {
                break;
            }
        }
        GetCharInput(1);

        DrawModeStrip(c);
        EndFrame();
        c = NextPulse(c);
    }

    // The Enter stays queued for the next screen to discard.
    PlaySoundByKey(SOUND_ACCEPT);
    DrawBox(0, 0, 320, 240, GetColorValue(0, 0, 0), 1);
    EndFrame();
    return (SelectedMode == MODE_CANCEL) ? 1 : 0;
}
