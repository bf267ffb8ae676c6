// The side view's depth: shots are sized by the zone of their height on the
// field, enemies by their row. Pure functions of the current state, so that
// everything is hit exactly where it is drawn.
#ifndef KELMARIS_BATTLE_GEOMETRY_H
#define KELMARIS_BATTLE_GEOMETRY_H

struct EnemySpec;

// By a shot's Y (top of its unscaled box): far below 900, middle to 1299,
// near from 1300.
enum DepthZone {
    ZONE_FAR = 0,
    ZONE_MIDDLE = 1,
    ZONE_NEAR = 2,
};

enum {
    STATUS_BAR_TOP = 216,  // pixel row where the battle's status bar begins
};

DepthZone ZoneOfY(int y);

// A zone's factor applied to a size or a shot's vertical step: 1/2 in the
// far zone, 3/4 in the middle one, whole in the near one.
int ScaleByZone(int value, DepthZone zone);

// Scaled size in pixels and the scaled box's left and top edge in field
// units, of the occupied pool entry i.
int ShotDrawWidth(int i);
int ShotDrawHeight(int i);
int ShotLeft(int i);
int ShotTop(int i);

// Drawn width (of an occupied row) and height in pixels of row k's enemy.
int EnemyDrawWidth(int k);
int EnemyDrawHeight(int k);

// The pixel row just below row k's enemies, and the same in field units.
int GroundLinePixel(int k);
int GroundLineField(int k);

// A row's factor applied to a speed or a muzzle offset: 3/4 in the middle
// ground row, 1/2 in the far ground row, whole elsewhere.
int ScaleByRow(int value, int k);

// The muzzle offset of an enemy of that type facing dir, in row k.
int MuzzleOf(const EnemySpec* type, int dir, int k);

#endif
