// Loading the three sprite sheets, cutting every sprite the tables name, and
// loading the sound effects, once at start-up.
#include "data/assets.h"

#include <stdio.h>

#include "data/game_data.h"
#include "platform/platform.h"

int LogoSprite = -1;
int MapIconSprites[3] = {-1, -1, -1};

static void CutTankSprites(int characterSheet)
{
    for (int t = 0; t < TANK_COUNT; t++) {
        TankSpec* tank = &TankTable[t];
        tank->Sprite =
            DeriveGraph(tank->CellX, tank->CellY, tank->Width, SPRITE_HEIGHT, characterSheet);
    }
}

static void CutEnemySprites(int characterSheet)
{
    for (int e = 0; e < ENEMY_TYPE_COUNT; e++) {
        EnemySpec* enemy = &EnemyTable[e];
        enemy->RightSprite = DeriveGraph(enemy->RightCellX, enemy->RightCellY, enemy->Width,
                                         SPRITE_HEIGHT, characterSheet);
        enemy->LeftSprite = DeriveGraph(enemy->LeftCellX, enemy->LeftCellY, enemy->Width,
                                        SPRITE_HEIGHT, characterSheet);
    }
}

static void CutShotSprites(WeaponSpec* table, int count, int shotSheet)
{
    for (int w = 0; w < count; w++) {
        table[w].Sprite =
            DeriveGraph(table[w].CellX, table[w].CellY, table[w].Width, table[w].Height, shotSheet);
    }
}

static void CutObjectSprites(int objectSheet)
{
    LogoSprite = DeriveGraph(0, 0, 320, 60, objectSheet);
    for (int kind = 0; kind < 3; kind++) {
        MapIconSprites[kind] = DeriveGraph(320, 16 * kind, 16, 16, objectSheet);
    }
}

int LoadAssets(void)
{
    // All three sheets are tried before any result is looked at. The sheets
    // are never freed: the sprites cut from them share their pixels.
    int characterSheet = LoadGraphFile(".\\dat\\GRchrdt.dat");
    int shotSheet = LoadGraphFile(".\\dat\\GRweap.dat");
    int objectSheet = LoadGraphFile(".\\dat\\GRobjdt.dat");
    if (characterSheet == -1 || shotSheet == -1 || objectSheet == -1) {
        return -1;
    }

    CutTankSprites(characterSheet);
    CutEnemySprites(characterSheet);
    CutShotSprites(PlayerWeaponTable, PLAYER_WEAPON_COUNT, shotSheet);
    CutShotSprites(EnemyWeaponTable, ENEMY_WEAPON_COUNT, shotSheet);
    CutObjectSprites(objectSheet);

    for (int s = 0; s < SOUND_COUNT; s++) {
        char path[260];
        // File holds at most 12 characters and its NUL, so the path always fits.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-truncation"
        snprintf(path, sizeof path, ".\\dat\\%s", SoundTable[s].File);
#pragma GCC diagnostic pop
        SoundTable[s].Handle = LoadSoundFile(path);
        if (SoundTable[s].Handle == -1) {
            return -1;
        }
    }
    return 0;
}
