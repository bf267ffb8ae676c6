// The shots' hits: enemy shots against the tank, player shots against the enemy
// rows; damage, flashes, destructions, score and death weapons.
#include <string.h>

#include "battle/battle_state.h"
#include "battle/battle_steps.h"
#include "battle/geometry.h"
#include "battle/shot_pool.h"
#include "data/game_data.h"
#include "data/selection.h"
#include "data/sound_by_key.h"

// Tests each live shot against the opposite side and applies damage, sounds, score and
// destruction. A running animation doubles as protection: the tank or an enemy can be hit only
// while its Anim is none, so a flash gives a short immunity and a wreck is not destroyed twice.
// Boxes are compared in whole pixels, using the scaled sizes from the geometry functions. An
// ordinary shot is freed by its first hit, while a piercing one flies on.
enum {
    TANK_HIT_BAND_TOP = 191,  // a shot's bottom edge hits on rows 191..215
};

static int Damage(int power, int armour)
{
    // Armour at or above the power gives 0, yet the hit still flashes, sounds and uses up an
    // ordinary shot.
    int damage = power - armour;
    return damage > 0 ? damage : 0;
}

static int LoweredHp(int hp, int damage)
{
    // Stopping at 0 matters because the callers test for destruction with HP == 0.
    hp -= damage;
    return hp > 0 ? hp : 0;
}

static void RecordKillingWeapon(const WeaponSpec* weapon)
{
    // Copies the whole name field and adds the terminator itself, so a name that fills its field
    // still ends properly. The field must be at least one byte shorter than KillingWeaponName.
    memcpy(KillingWeaponName, weapon->Name, sizeof weapon->Name);
    KillingWeaponName[sizeof weapon->Name] = '\0';
}

static void HitTank(int i)
{
    int left = ShotLeft(i) / 10;
    int top = ShotTop(i) / 10;
    int width = ShotDrawWidth(i);
    int height = ShotDrawHeight(i);
    int tankLeft = PlayerX / 10;
    const TankSpec* tank = &TankTable[PlayerTank];

    // The boxes must overlap sideways, and the shot's bottom edge must lie in the band: a shot 8
    // pixels high hits with its top on rows 183 to 207.
    if (!(left >= tankLeft - width && top >= TANK_HIT_BAND_TOP - height &&
          left < tankLeft + tank->Width && top < STATUS_BAR_TOP - height)) {
        return;
    }

    Shot* shot = &ShotPool[i];
    const WeaponSpec* weapon = &EnemyWeaponTable[shot->Weapon];
    PlayerHp = LoweredHp(PlayerHp, Damage(shot->Power, tank->Armour));
    if (PlayerHp == 0) {
        RecordKillingWeapon(weapon);
        StartTankDestruction();
    } else {
        PlayerAnim = 0;
        PlaySoundByKey(HitSoundOfKind(weapon->Kind));
    }
    // A piercing shot stays in the pool and can hit again if it still overlaps when the flash is
    // over.
    if (weapon->Kind != WEAPON_PIERCING) {
        shot->Weapon = -1;
    }
}

static void FireDeathWeapon(int k)
{
    const EnemySlot* slot = &EnemySlots[k];
    const EnemySpec* type = &EnemyTable[slot->Type];
    if (type->DeathWeapon == -1) {
        return;
    }
    const WeaponSpec* weapon = &EnemyWeaponTable[type->DeathWeapon];
    int muzzle = MuzzleOf(type, slot->Dir, k);
    // The slot keeps its type, position and direction during the destruction, so the shot can
    // start from the wreck's muzzle.
    FireWeapon(type->DeathWeapon, SIDE_ENEMY, type->DeathPower, type->DeathShotSpeed,
               slot->X + (muzzle - weapon->Width / 2) * 10,
               GroundLineField(k) - 10 * weapon->Height);
}

static void DestroyEnemy(int k)
{
    EnemySlot* slot = &EnemySlots[k];
    const EnemySpec* type = &EnemyTable[slot->Type];
    slot->Anim = DESTRUCTION_START;
    if (SelectedMode == MODE_NORMAL) {
        // Normal mode counts down to the target: 30 left minus 50 points stops at 0.
        Score -= type->Points;
        if (Score < 0) {
            Score = 0;
        }
    } else {
        Score += type->Points;
        if (Score > ENDURANCE_SCORE_MAX) {
            Score = ENDURANCE_SCORE_MAX;
        }
    }
    FireDeathWeapon(k);
    PlaySoundByKey(SOUND_DESTRUCTION);
}

// 1 when the shot hit row k's enemy.
static int HitEnemy(int i, int k)
{
    EnemySlot* slot = &EnemySlots[k];
    int left = ShotLeft(i) / 10;
    int top = ShotTop(i) / 10;
    int width = ShotDrawWidth(i);
    int enemyLeft = slot->X / 10;
    // The shot's top edge decides the height: the far row, with ground 70 and height 20, is hit on
    // rows 60 to 69.
    int ground = GroundLinePixel(k);

    // Only the lower half of the sprite is hit, so the rows' bands never
    // overlap.
    if (!(left >= enemyLeft - width && top >= ground - EnemyDrawHeight(k) / 2 &&
          left < enemyLeft + EnemyDrawWidth(k) && top < ground)) {
        return 0;
    }

    const WeaponSpec* weapon = &PlayerWeaponTable[ShotPool[i].Weapon];
    slot->Hp = LoweredHp(slot->Hp, Damage(ShotPool[i].Power, EnemyTable[slot->Type].Armour));
    if (slot->Hp == 0) {
        DestroyEnemy(k);
    } else {
        slot->Anim = 0;
        PlaySoundByKey(HitSoundOfKind(weapon->Kind));
    }
    return 1;
}

static void HitEnemies(int i)
{
    int piercing = PlayerWeaponTable[ShotPool[i].Weapon].Kind == WEAPON_PIERCING;
    for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
        // Rows are tried from near to far, so an ordinary shot stops at the first enemy hit, while
        // a piercing one may hit several in one frame.
        if (EnemySlots[k].Type == -1 || EnemySlots[k].Anim != ANIM_NONE) {
            continue;
        }
        if (HitEnemy(i, k) && !piercing) {
            ShotPool[i].Weapon = -1;
            return;
        }
    }
}

void HitShots(void)
{
    for (int i = 0; i < SHOT_POOL_SIZE; i++) {
        if (ShotPool[i].Weapon == -1) {
            continue;
        }
        if (ShotPool[i].Side != SIDE_PLAYER) {
            // Checked again for each shot: if two overlap the tank in one frame, the earlier pool
            // entry hits and its flash shields the tank from the other.
            if (PlayerAnim == ANIM_NONE) {
                HitTank(i);
            }
        } else {
            HitEnemies(i);
        }
    }
}
