// The weapons of the player's tanks, by the row a tank's mount names.
#include "data/game_data.h"

// Columns: name, cell x, cell y, width, height, kind, fire-sound key, sprite.
// clang-format off
WeaponSpec PlayerWeaponTable[PLAYER_WEAPON_COUNT] = {
    {"機関銃", 8, 0, 5, 5, WEAPON_LIGHT, 0x11, -1},
    {"光弾", 126, 0, 9, 14, WEAPON_LIGHT, 0x13, -1},
    {"徹甲弾(小)", 27, 0, 7, 10, WEAPON_HEAVY, 0x12, -1},
    {"徹甲弾(中)", 6, 20, 9, 15, WEAPON_HEAVY, 0x12, -1},
    {"徹甲弾(大)", 25, 20, 11, 20, WEAPON_HEAVY, 0x12, -1},
    {"波動弾", 53, 0, 15, 23, WEAPON_HEAVY, 0x14, -1},
    {"3連ミサイル", 147, 0, 7, 20, WEAPON_TRIPLE, 0x16, -1},
    {"5連超能火炎", 121, 20, 19, 20, WEAPON_QUINTUPLE, 0x23, -1},
    {"波動砲", 88, 0, 25, 39, WEAPON_PIERCING, 0x15, -1},
    {"念動火炎弾", 86, 40, 9, 14, WEAPON_LIGHT, 0x22, -1},
    {"ライトニング", 185, 80, 11, 19, WEAPON_LIGHT, 0x25, -1},
    {"アルマゲスト", 181, 100, 19, 19, WEAPON_QUINTUPLE, 0x26, -1},
    {"テスト返却", 41, 108, 138, 12, WEAPON_HEAVY, 0x24, -1},
    {"座れ…", 81, 120, 38, 12, WEAPON_LIGHT, 0x24, -1},
    {"0点のテスト", 1, 81, 39, 39, WEAPON_QUINTUPLE, 0x24, -1},
    {"対拷問者包丁", 8, 120, 24, 39, WEAPON_PIERCING, 0x27, -1},
    {"怒りの機関銃", 100, 40, 20, 17, WEAPON_LIGHT, 0x22, -1},
    {"放火", 42, 120, 37, 38, WEAPON_QUINTUPLE, 0x23, -1},
    // 18 and 19 share one cell and differ only in kind.
    {"ボーリング弾", 167, 80, 7, 7, WEAPON_HEAVY, 0x12, -1},
    {"一斉発射", 167, 80, 7, 7, WEAPON_TRIPLE, 0x12, -1},
};
// clang-format on
