// Every shot of a battle, the player's and the enemies', in one fixed pool.
#ifndef KELMARIS_BATTLE_SHOT_POOL_H
#define KELMARIS_BATTLE_SHOT_POOL_H

struct WeaponSpec;

enum {
    SHOT_POOL_SIZE = 128,

    SIDE_PLAYER = 0,  // Weapon indexes PlayerWeaponTable
    SIDE_ENEMY = 1,   // Weapon indexes EnemyWeaponTable
};

// Horizontal drift of a shot; right is towards larger x for both sides.
enum {
    SPREAD_WIDE_RIGHT = 0,
    SPREAD_NARROW_RIGHT = 1,
    SPREAD_STRAIGHT = 2,
    SPREAD_NARROW_LEFT = 3,
    SPREAD_WIDE_LEFT = 4,
};

struct Shot {
    int Weapon;  // row of the table Side chooses; -1 for a free entry
    int Side;    // SIDE_PLAYER or SIDE_ENEMY
    int Power;   // from the firer, not the weapon
    int Speed;   // field units per frame in the near zone
    int X;       // left edge of the unscaled box, field units
    int Y;       // top edge of the unscaled box, field units
    int Spread;
};

// Processed and drawn in entry order.
extern Shot ShotPool[SHOT_POOL_SIZE];

// Frees every entry (only Weapon is written).
void ClearShotPool(void);

// Takes the lowest free entry; a full pool drops the shot silently.
void SpawnShot(int weapon, int side, int power, int speed, int x, int y, int spread);

// One firing: 1, 3 or 5 shots by the weapon's kind, all from the same
// unscaled box at (x, y), then the weapon's fire sound once, room or not.
void FireWeapon(int weapon, int side, int power, int speed, int x, int y);

// The weapon row of a shot, from the table its side chooses (any side but
// the player's is an enemy's).
const WeaponSpec* WeaponOfSide(int weapon, int side);
const WeaponSpec* ShotWeapon(int i);

#endif
