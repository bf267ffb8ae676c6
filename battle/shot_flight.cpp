// The shots' flight: every shot moves by its depth zone's rules, and shots that have
// left the field are freed.
#include "battle/battle_state.h"
#include "battle/battle_steps.h"
#include "battle/geometry.h"
#include "battle/shot_pool.h"

enum {
    FIELD_BOTTOM = STATUS_BAR_TOP * 10,  // field units
};

// Drifts by zone: the wide drift is half the zone's vertical step and the
// narrow one a third, each truncated on its own.
static int WideDrift(int speed, DepthZone zone)
{
    switch (zone) {
    case ZONE_FAR: return speed / 4;
    case ZONE_MIDDLE: return 3 * speed / 8;
    default: return speed / 2;
    }
}

static int NarrowDrift(int speed, DepthZone zone)
{
    switch (zone) {
    case ZONE_FAR: return speed / 6;
    case ZONE_MIDDLE: return 3 * speed / 12;
    default: return speed / 3;
    }
}

static int Drift(int spread, int speed, DepthZone zone)
{
    switch (spread) {
    case SPREAD_WIDE_RIGHT: return WideDrift(speed, zone);
    case SPREAD_NARROW_RIGHT: return NarrowDrift(speed, zone);
    case SPREAD_NARROW_LEFT: return -NarrowDrift(speed, zone);
    case SPREAD_WIDE_LEFT: return -WideDrift(speed, zone);
    default: return 0;
    }
}

static int IsOffField(int i)
{
    return ShotLeft(i) <= -10 * ShotDrawWidth(i) || ShotTop(i) <= -10 * ShotDrawHeight(i) ||
           ShotLeft(i) >= FIELD_WIDTH || ShotTop(i) >= FIELD_BOTTOM;
}

void MoveShots(void)
{
    for (int i = 0; i < SHOT_POOL_SIZE; i++) {
        Shot* shot = &ShotPool[i];
        if (shot->Weapon == -1) {
            continue;
        }
        DepthZone zone = ZoneOfY(shot->Y);
        int step = ScaleByZone(shot->Speed, zone);
        shot->Y += shot->Side != SIDE_PLAYER ? step : -step;
        shot->X += Drift(shot->Spread, shot->Speed, zone);

        if (IsOffField(i)) {
            shot->Weapon = -1;
        }
    }
}
