// Every sprite of the three sheets, drawn at the size of its table cell.
// Tanks and enemies face right (the left-facing enemy cells take the mirror
// image); player shots point up and enemy shots down.
#pragma once

#include "assets/art/image.h"

namespace art {

Image DrawTank(int tank);       // TankTable[tank].Width x 40
Image DrawEnemy(int type);      // EnemyTable[type].Width x 40, facing right
Image DrawPlayerShot(int row);  // PlayerWeaponTable[row] cell size
Image DrawEnemyShot(int row);   // EnemyWeaponTable[row] cell size
Image DrawLogo();               // 320 x 60
Image DrawMapIcon(int kind);    // 16 x 16, no transparent pixel

// Enemy types that fly in the air row; the others stand on the ground.
bool IsAirEnemy(int type);

}  // namespace art
