// Music and sound effects requested by key byte.
#ifndef KELMARIS_DATA_SOUND_BY_KEY_H
#define KELMARIS_DATA_SOUND_BY_KEY_H

void PlayMusicByKey(int key, int playType);
void PlaySoundByKey(int key);

#endif
