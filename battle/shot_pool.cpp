// The shot pool, and turning one firing into its shots.
#include "battle/shot_pool.h"

#include "data/game_data.h"
#include "data/sound_by_key.h"

Shot ShotPool[SHOT_POOL_SIZE];

// Placing order of a firing's shots: straight first, then the narrow pair,
// then the wide pair, so a crowded pool keeps the middle of a spread.
static const int SpreadOrder[5] = {
    SPREAD_STRAIGHT, SPREAD_NARROW_RIGHT, SPREAD_NARROW_LEFT, SPREAD_WIDE_RIGHT, SPREAD_WIDE_LEFT,
};

void ClearShotPool(void)
{
    for (int i = 0; i < SHOT_POOL_SIZE; i++) {
        ShotPool[i].Weapon = -1;
    }
}

void SpawnShot(int weapon, int side, int power, int speed, int x, int y, int spread)
{
    for (int i = 0; i < SHOT_POOL_SIZE; i++) {
        Shot* shot = &ShotPool[i];
        if (shot->Weapon == -1) {
            shot->Weapon = weapon;
            shot->Side = side;
            shot->Power = power;
            shot->Speed = speed;
            shot->X = x;
            shot->Y = y;
            shot->Spread = spread;
            return;
        }
    }
}

const WeaponSpec* WeaponOfSide(int weapon, int side)
{
    return side == SIDE_PLAYER ? &PlayerWeaponTable[weapon] : &EnemyWeaponTable[weapon];
}

const WeaponSpec* ShotWeapon(int i)
{
    return WeaponOfSide(ShotPool[i].Weapon, ShotPool[i].Side);
}

void FireWeapon(int weapon, int side, int power, int speed, int x, int y)
{
    const WeaponSpec* spec = WeaponOfSide(weapon, side);

    int count = 1;
    if (spec->Kind == WEAPON_TRIPLE) {
        count = 3;
    } else if (spec->Kind == WEAPON_QUINTUPLE) {
        count = 5;
    }

    for (int n = 0; n < count; n++) {
        SpawnShot(weapon, side, power, speed, x, y, SpreadOrder[n]);
    }
    PlaySoundByKey(spec->FireSound);
}
