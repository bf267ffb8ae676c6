// The weapons of the enemy types, fired in flight and when destroyed.
#include "data/game_data.h"

// Columns: name, cell x, cell y, width, height, kind, fire-sound key, sprite.
// clang-format off
WeaponSpec EnemyWeaponTable[ENEMY_WEAPON_COUNT] = {
    {"機関銃", 8, 0, 5, 5, WEAPON_LIGHT, 0x11, -1},
    {"火炎弾", 6, 46, 9, 14, WEAPON_LIGHT, 0x22, -1},
    {"徹甲弾(小)", 27, 50, 7, 10, WEAPON_HEAVY, 0x12, -1},
    {"徹甲弾(中)", 6, 65, 9, 15, WEAPON_HEAVY, 0x12, -1},
    {"徹甲弾(大)", 25, 60, 11, 20, WEAPON_HEAVY, 0x12, -1},
    {"爆弾(小)", 46, 50, 9, 10, WEAPON_HEAVY, 0x21, -1},
    {"爆弾(中)", 65, 45, 11, 15, WEAPON_HEAVY, 0x21, -1},
    {"爆弾(大)", 44, 60, 13, 20, WEAPON_HEAVY, 0x21, -1},
    {"神風特攻", 81, 62, 39, 18, WEAPON_HEAVY, 0x15, -1},
    // 9 and 10 share one cell and differ only in kind; so do 18 and 19.
    {"3連ミサイル", 67, 60, 7, 20, WEAPON_TRIPLE, 0x16, -1},
    {"5連ミサイル", 67, 60, 7, 20, WEAPON_QUINTUPLE, 0x16, -1},
    {"連装火炎", 121, 20, 19, 20, WEAPON_TRIPLE, 0x23, -1},
    {"鉛筆(小)", 147, 20, 7, 20, WEAPON_LIGHT, 0x11, -1},
    {"鉛筆(大)", 124, 40, 13, 40, WEAPON_PIERCING, 0x12, -1},
    {"公式型徹甲弾", 143, 44, 55, 16, WEAPON_HEAVY, 0x12, -1},
    {"英単語徹甲弾", 144, 60, 52, 20, WEAPON_HEAVY, 0x12, -1},
    {"公式型爆弾", 203, 40, 35, 20, WEAPON_HEAVY, 0x21, -1},
    {"英単語爆弾", 203, 68, 34, 12, WEAPON_HEAVY, 0x21, -1},
    {"落雷", 169, 1, 23, 39, WEAPON_PIERCING, 0x24, -1},
    {"ライトニング", 169, 1, 23, 39, WEAPON_QUINTUPLE, 0x24, -1},
    {"課題", 200, 10, 40, 30, WEAPON_LIGHT, 0x12, -1},
    {"留年", 201, 84, 38, 16, WEAPON_HEAVY, 0x21, -1},
    {"退学", 200, 103, 40, 17, WEAPON_HEAVY, 0x21, -1},
    {"0点のテスト", 1, 81, 39, 39, WEAPON_HEAVY, 0x21, -1},
    {"週末課題", 45, 82, 110, 12, WEAPON_HEAVY, 0x24, -1},
    {"テスト返却", 41, 108, 138, 12, WEAPON_HEAVY, 0x24, -1},
    {"心臓発作", 46, 95, 108, 12, WEAPON_HEAVY, 0x24, -1},
};
// clang-format on
