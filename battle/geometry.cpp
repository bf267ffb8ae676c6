// Sizes and boxes of shots by depth zone and of enemies by row.
#include "battle/geometry.h"

#include "battle/battle_state.h"
#include "battle/shot_pool.h"
#include "data/game_data.h"

// Works out sizes and edges from the shot pool and enemy rows on each call instead of storing
// them. For a shot, Y picks the zone, the zone scales the weapon's size, and the smaller box is
// then placed inside the unscaled one.
DepthZone ZoneOfY(int y)
{
    if (y < 900) {
        return ZONE_FAR;
    }
    if (y < 1300) {
        return ZONE_MIDDLE;
    }
    return ZONE_NEAR;
}

int ScaleByZone(int value, DepthZone zone)
{
    switch (zone) {
    case ZONE_FAR: return value / 2;
    case ZONE_MIDDLE: return 3 * value / 4;
    default: return value;
    }
}

int ShotDrawWidth(int i)
{
    return ScaleByZone(ShotWeapon(i)->Width, ZoneOfY(ShotPool[i].Y));
}

int ShotDrawHeight(int i)
{
    return ScaleByZone(ShotWeapon(i)->Height, ZoneOfY(ShotPool[i].Y));
}

int ShotLeft(int i)
{
    // Keeps the shrunken box centred: a 16-pixel shot drawn 8 wide moves right by 8 * 10 / 2 = 40
    // units.
    return ShotPool[i].X + (ShotWeapon(i)->Width - ShotDrawWidth(i)) * 10 / 2;
}

int ShotTop(int i)
{
    if (ShotPool[i].Side == SIDE_PLAYER) {
        return ShotPool[i].Y;
    }
    // Enemy shots fall: keeping the bottom edge keeps the point of impact.
    return ShotPool[i].Y + (ShotWeapon(i)->Height - ShotDrawHeight(i)) * 10;
}

int ScaleByRow(int value, int k)
{
    if (k == ROW_FAR_GROUND) {
        return value / 2;
    }
    if (k == ROW_MIDDLE_GROUND) {
        return value * 3 / 4;
    }
    return value;
}

int MuzzleOf(const EnemySpec* type, int dir, int k)
{
    return ScaleByRow(dir == DIR_RIGHT ? type->RightMuzzle : type->LeftMuzzle, k);
}

int EnemyDrawWidth(int k)
{
    // The row must be occupied, since an empty row's Type of -1 would index before the table.
    return ScaleByRow(EnemyTable[EnemySlots[k].Type].Width, k);
}

int EnemyDrawHeight(int k)
{
    if (k == ROW_FAR_GROUND) {
        return 20;
    }
    if (k == ROW_MIDDLE_GROUND) {
        return 30;
    }
    return SPRITE_HEIGHT;
}

int GroundLinePixel(int k)
{
    // Rows 0 to 3 give 150, 110, 70 and 30.
    return 150 - 40 * k;
}

int GroundLineField(int k)
{
    return 1500 - 400 * k;
}
