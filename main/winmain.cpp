// The game's entry: the settings window, the start-up in the chosen screen
// mode, the start-up music and the title, then the campaign loop for ever.
#include "battle/battle.h"
#include "data/sound_by_key.h"
#include "main/settings_window.h"
#include "main/start_up.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "screens/screens.h"

// Map, briefing (back to the map while cancelled), tank selection, battle,
// the ending it asks for, and the save write. The map starts its own music
// except after the title and after ending 1, which leave it playing.
static void RunCampaign(void)
{
    int startMapMusic = 0;
    for (;;) {
        do {
            RunMapScreen(startMapMusic);
            startMapMusic = 1;
        } while (RunBriefing() == 1);

        int ending = RunBattle(RunTankSelect());
        if (ending > 0) {
            PlayEnding(ending - 1);
        }
        if (ending == 1) {
            startMapMusic = 0;
        }
        WriteSaveData();
    }
}

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, char* commandLine, int showCommand)
{
    (void)previousInstance;
    (void)commandLine;
    (void)showCommand;

    int settings = RunSettingsWindow(instance);
    if (settings == SETTINGS_FAILED) {
        return -1;  // the settings window has shown its own message
    }
    if (settings == SETTINGS_CLOSED) {
        return 0;
    }

    int windowed = (settings & SETTING_WINDOW) != 0;
    int enlarged = settings & SETTING_ENLARGED;
    int rateIndex = (settings >> SETTING_RATE_SHIFT) & SETTING_RATE_MASK;
    int overlay = (settings >> SETTING_OVERLAY_SHIFT) & 1;
    if (StartGame(windowed, enlarged, rateIndex, overlay) == -1) {
        return -1;
    }

    // Played once to its end; no frame runs meanwhile.
    PlayMusicByKey(MUSIC_START_UP, PLAY_WAIT);

    RunTitle();
    RunCampaign();
    return 0;  // never reached: the game ends inside the frame end step
}
