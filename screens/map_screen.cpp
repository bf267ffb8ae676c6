// The world map: the list of playable stages down the right edge, each with
// its icon on the map, and the choice of the stage to fight.
#include "data/assets.h"
#include "data/game_data.h"
#include "data/selection.h"
#include "data/sound_by_key.h"
#include "frame/frame.h"
#include "frame/typed_chars.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "screens/menu_pulse.h"
#include "screens/screens.h"

enum {
    LIST_LEFT = 220,
    LIST_TOP = 32,
    ROW_HEIGHT = 16,
    ICON_HALF = 8,
};

// The selected stage's icon fades in over 16 frames and out over the next
// 16; at c = 31 the alpha is -1, which the library clamps to invisible.
static int SelectedIconAlpha(int c)
{
    if (c < 16) {
        return 16 * (c + 1) - 1;
    }
    return 16 * (31 - c) - 1;
}

static void DrawMapFrame(int picture, int lastListed, int c)
{
    int s = SelectedStage;

    DrawGraph(0, 0, picture, 0);

    SetDrawBlendMode(BLEND_ALPHA, 127);
    DrawBox(LIST_LEFT, LIST_TOP, 320, ROW_HEIGHT * (lastListed + 1) + LIST_TOP,
            GetColorValue(0, 0, 0), 1);

    SetDrawBlendMode(BLEND_NONE, 255);
    DrawBox(LIST_LEFT, ROW_HEIGHT * s + LIST_TOP, 320, ROW_HEIGHT * s + LIST_TOP + ROW_HEIGHT,
            GetColorValue(0, 0, MenuPulse(c)), 1);

    for (int j = 0; j <= lastListed; j++) {
        const StageSpec* stage = &StageTable[j];
        SetDrawBlendMode(BLEND_NONE, 255);
        DrawString(LIST_LEFT + 2, ROW_HEIGHT * j + LIST_TOP + 2, stage->Name,
                   GetColorValue(255, 255, 255), 0);
        if (j == s) {
            SetDrawBlendMode(BLEND_ALPHA, SelectedIconAlpha(c));
        }
        DrawGraph(stage->MapX - ICON_HALF, stage->MapY - ICON_HALF, MapIconSprites[stage->IconKind],
                  0);
    }
}

int RunMapScreen(int playMusic)
{
    // Bounded by the table as well: Progress comes from a file.
    for (int i = 0; i < Progress && i < STAGE_COUNT; i++) {
        StageTable[i].IconKind = 0;
    }
    // One stage more than those cleared, all of them once 12 are cleared.
    int lastListed = (Progress <= 12) ? Progress : 12;

    int picture = LoadGraphFile(".\\dat\\GRmap.dat");
    if (playMusic != 0) {
        PlayMusicByKey(MUSIC_MAP, PLAY_LOOP);
    }
    ClearCharInput();
    int c = 0;

    for (;;) {
        if (PeekChar() == CHAR_ENTER) {
            break;
        }
        if (PeekChar() == CHAR_DOWN) {
            SelectedStage += 1;
            if (SelectedStage > lastListed) {
                SelectedStage = 0;
            }
            PlaySoundByKey(SOUND_CURSOR);
        }
        if (PeekChar() == CHAR_UP) {
            SelectedStage -= 1;
            if (SelectedStage < 0) {
                SelectedStage = lastListed;
            }
            PlaySoundByKey(SOUND_CURSOR);
        }
        GetCharInput(1);

        DrawMapFrame(picture, lastListed, c);
        EndFrame();
        c = NextPulse(c);
    }

    // The Enter stays queued; the briefing empties the queue.
    PlaySoundByKey(SOUND_CHOSEN);
    SetDrawBlendMode(BLEND_NONE, 255);
    DrawBox(0, 0, 320, 240, GetColorValue(0, 0, 0), 1);
    EndFrame();
    DeleteGraph(picture, 0);
    return 0;
}
