// The enemies' side of a battle frame: their fire, entry, movement, reloads
// and animations.
#include "battle/battle_state.h"
#include "battle/battle_steps.h"
#include "battle/geometry.h"
#include "battle/shot_pool.h"
#include "data/game_data.h"
#include "data/selection.h"
#include "platform/platform.h"

// Runs the enemy rows, each holding at most one enemy, through separate steps that share
// EnemySlots. SpawnEnemies fills an empty row just outside an edge and MoveEnemies carries the
// enemy across; the row empties when the enemy has left the far side or AnimateEnemies finishes
// its destruction. Firing and reloading share the Reload counter, which has to rest exactly at the
// type's value before a shot is possible.
enum {
    ENTRY_CHANCE_RANGE = 49,  // 1 in 50 per empty row and frame
};

void FireEnemyWeapons(void)
{
    for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
        EnemySlot* slot = &EnemySlots[k];
        if (slot->Type == -1 || slot->Anim != ANIM_NONE) {
            continue;
        }
        const EnemySpec* type = &EnemyTable[slot->Type];
        if (slot->Reload != type->Reload || slot->X < 0 ||
            slot->X > FIELD_WIDTH - EnemyDrawWidth(k) * 10) {
            continue;
        }
        // Drawn only for an enemy that could fire, so the random sequence
        // depends on nothing else.
        if (GetRandomUpTo(slot->Reload / 4 - 1) != 0) {
            // A Reload of 40 draws from 0 to 9, so a loaded enemy waits ten frames on average.
            continue;
        }
        const WeaponSpec* weapon = &EnemyWeaponTable[type->Weapon];
        int muzzle = MuzzleOf(type, slot->Dir, k);
        // The muzzle is a pixel offset; the unscaled shot is centred on it with its bottom on the
        // row's ground line. In row 1 a shot 8 pixels high starts at Y 1100 - 80 = 1020.
        FireWeapon(type->Weapon, SIDE_ENEMY, type->Power, type->ShotSpeed,
                   slot->X + (muzzle - weapon->Width / 2) * 10,
                   GroundLineField(k) - weapon->Height * 10);
        slot->Reload = 0;
    }
}

void SpawnEnemies(void)
{
    // With no new entries the rows can run empty, which CheckQuotaClear waits for after a clear.
    if (PlayerDown != 0 || StageCleared != 0) {
        return;
    }
    const StageSpec* stage = &StageTable[SelectedStage];
    for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
        EnemySlot* slot = &EnemySlots[k];
        if (slot->Type != -1) {
            continue;
        }
        // The draws of one entry come in this order: chance, type, side.
        if (GetRandomUpTo(ENTRY_CHANCE_RANGE) != 0) {
            continue;
        }
        if (k == ROW_AIR) {
            slot->Type = stage->AirEnemies[GetRandomUpTo(stage->AirCount - 1)];
        } else {
            slot->Type = stage->GroundEnemies[GetRandomUpTo(stage->GroundCount - 1)];
        }
        const EnemySpec* type = &EnemyTable[slot->Type];
        slot->Hp = type->Hp;
        slot->Reload = type->Reload;
        if (GetRandomUpTo(1) == 0) {
            // Type must already be set, because the drawn width is looked up through it. A
            // 60-pixel type in the far row is drawn 30 wide and starts at -300, just out of sight.
            slot->X = -EnemyDrawWidth(k) * 10;
            slot->Dir = DIR_RIGHT;
        } else {
            slot->X = FIELD_WIDTH;
            slot->Dir = DIR_LEFT;
        }
        // A row can empty while a hit flash is still counting, so the old counter is dropped here.
        slot->Anim = ANIM_NONE;
    }
}

void MoveEnemies(void)
{
    for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
        EnemySlot* slot = &EnemySlots[k];
        // A wreck stays in place while its destruction plays; a flashing enemy keeps moving.
        if (slot->Type == -1 || slot->Anim >= DESTRUCTION_START) {
            continue;
        }
        int step = ScaleByRow(EnemyTable[slot->Type].Speed, k);
        if (slot->Dir == DIR_RIGHT) {
            slot->X += step;
            if (slot->X >= FIELD_WIDTH) {
                slot->Type = -1;
            }
        } else {
            slot->X -= step;
            if (slot->X <= -EnemyDrawWidth(k) * 10) {
                slot->Type = -1;
            }
        }
    }
}

void ReloadEnemyWeapons(void)
{
    for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
        EnemySlot* slot = &EnemySlots[k];
        if (slot->Type == -1) {
            continue;
        }
        int reload = EnemyTable[slot->Type].Reload;
        slot->Reload += 1;
        if (slot->Reload >= reload) {
            slot->Reload = reload;
        }
    }
}

void AnimateEnemies(void)
{
    for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
        EnemySlot* slot = &EnemySlots[k];
        if (slot->Anim == ANIM_NONE) {
            continue;
        }
        slot->Anim += 1;
        if (slot->Anim < DESTRUCTION_START) {
            // The low byte is the frame within either animation: 10 ends a flash, and 288 & 255 =
            // 32 ends a destruction.
            if ((slot->Anim & 255) >= HIT_FLASH_LENGTH) {
                slot->Anim = ANIM_NONE;
            }
        } else if ((slot->Anim & 255) >= DESTRUCTION_LENGTH) {
            slot->Anim = ANIM_NONE;
            slot->Type = -1;
        }
    }
}
