// Music and sound effects requested by their key byte.
#include "data/sound_by_key.h"

#include <stdio.h>

#include "data/game_data.h"
#include "platform/platform.h"

void PlayMusicByKey(int key, int playType)
{
    for (int i = 0; i < MUSIC_COUNT; i++) {
        if (MusicTable[i].Key == (unsigned char)key) {
            char path[256];
            // File holds at most 12 characters and its NUL, so the path always fits.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-truncation"
            snprintf(path, sizeof path, ".\\dat\\%s", MusicTable[i].File);
#pragma GCC diagnostic pop
            PlayMusicFile(path, playType);
            return;
        }
    }
    // No entry holds the key: whatever plays goes on.
}

void PlaySoundByKey(int key)
{
    for (int i = 0; i < SOUND_COUNT; i++) {
        if (SoundTable[i].Key == (unsigned char)key) {
            PlaySoundHandle(SoundTable[i].Handle, PLAY_BACKGROUND, 1);
            return;
        }
    }
}
