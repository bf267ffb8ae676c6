// The music files, by key: the two leading digits of a name read as hex.
#include "data/game_data.h"

// Columns: file in .\dat\, key, handle (unused: music plays from its file).
// clang-format off
MusicEntry MusicTable[MUSIC_COUNT] = {
    {"00init.dat", 0x00, -1},
    {"01stking.dat", 0x01, -1},
    {"02silenc.dat", 0x02, -1},
    {"03endwar.dat", 0x03, -1},
    {"11brown.dat", 0x11, -1},
    {"12firerv.dat", 0x12, -1},
    {"13seven.dat", 0x13, -1},
    {"14exhell.dat", 0x14, -1},
    {"21psycho.dat", 0x21, -1},
    {"22tortur.dat", 0x22, -1},
    {"23space.dat", 0x23, -1},
};
// clang-format on
