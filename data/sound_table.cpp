// The sound effects, by key: the two digits after "SE" read as hex.
#include "data/game_data.h"

// Columns: file in .\dat\, key, handle (set by LoadAssets).
// clang-format off
SoundEntry SoundTable[SOUND_COUNT] = {
    {"SE01sele.dat", 0x01, -1},
    {"SE02entr.dat", 0x02, -1},
    {"SE03ding.dat", 0x03, -1},
    {"SE04deny.dat", 0x04, -1},
    {"SE05sub.dat", 0x05, -1},
    {"SE06main.dat", 0x06, -1},
    {"SE07dest.dat", 0x07, -1},
    {"SE11sub.dat", 0x11, -1},
    {"SE12main.dat", 0x12, -1},
    {"SE13sht1.dat", 0x13, -1},
    {"SE14sht2.dat", 0x14, -1},
    {"SE15sht3.dat", 0x15, -1},
    {"SE16spwp.dat", 0x16, -1},
    {"SE21fall.dat", 0x21, -1},
    {"SE22fir1.dat", 0x22, -1},
    {"SE23fir2.dat", 0x23, -1},
    {"SE24tort.dat", 0x24, -1},
    {"SE25sprk.dat", 0x25, -1},
    {"SE26alma.dat", 0x26, -1},
    {"SE27swor.dat", 0x27, -1},
};
// clang-format on
