// Music and sound effects requested by key byte.
#ifndef KELMARIS_DATA_SOUND_BY_KEY_H
#define KELMARIS_DATA_SOUND_BY_KEY_H

// The music the game starts by name; the battles play their stage's key.
enum {
    MUSIC_START_UP = 0x00,
    MUSIC_MAP = 0x01,       // also the title's and the first ending's
    MUSIC_BRIEFING = 0x02,  // plays on through the tank selection
    MUSIC_END_OF_WAR = 0x03,
    MUSIC_TORTURE = 0x22,
};

// The effects the game plays by name; the weapons play their fire sound.
enum {
    SOUND_CURSOR = 0x01,
    SOUND_ACCEPT = 0x02,  // Enter taken in the briefing, a tank changed
    SOUND_CHOSEN = 0x03,  // a stage chosen, the sortie
    SOUND_REFUSE = 0x04,
    SOUND_LIGHT_HIT = 0x05,
    SOUND_HEAVY_HIT = 0x06,
    SOUND_DESTRUCTION = 0x07,
    SOUND_FLASH = 0x24,  // the second ending's white flashes
};

void PlayMusicByKey(int key, int playType);
void PlaySoundByKey(int key);

#endif
