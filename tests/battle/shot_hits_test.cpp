// Hits of enemy shots on the tank and of player shots on the enemy rows.
#include <string.h>

#include "battle/battle_steps.h"
#include "battle/shot_pool.h"
#include "data/game_data.h"
#include "data/sound_by_key.h"
#include "tests/battle/battle_fixture.h"

namespace battle_test {
namespace {

using ::testing::ElementsAre;

// Tank 0 (サターン): 26 wide, armour 5, 200 HP; it starts at PlayerX 1470,
// pixel columns 147 to 172.
class ShotHitsTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        StartState(0, 0, 0);
    }

    // A 5x5 enemy machine-gun shot (near zone) with its box at pixel (left, top).
    static void PutEnemyBullet(int i, int left, int top, int power = 20)
    {
        // Positions are ten per pixel. The box matches left and top directly only from Y 1300 on,
        // where shots are drawn at full size without an offset.
        PutShot(i, 0, SIDE_ENEMY, power, 15, left * 10, top * 10);
    }
};

// The tank is hit by the bottom edge of a shot, in rows 191 to 215. A bullet at left 142 covers
// columns 142 to 146 and still hits a tank that begins at 147, while on the right it must share
// column 172.
TEST_F(ShotHitsTest, TankBandBottomEdgeAndColumns)
{
    struct Case {
        int left, bottom;
        bool hits;
    };
    const Case cases[] = {
        {150, 190, false}, {150, 191, true},  {150, 215, true},
        {150, 216, false}, {141, 200, false}, {142, 200, true},  // ending one column left of the tank still hits
        {172, 200, true},  {173, 200, false},
    };
    for (const Case& c : cases) {
        StartState(0, 0, 0);
        PutEnemyBullet(0, c.left, c.bottom - 5);
        HitShots();
        SCOPED_TRACE(testing::Message() << "left " << c.left << " bottom " << c.bottom);
        EXPECT_EQ(ShotPool[0].Weapon == -1, c.hits);
        // Damage is power less armour, 20 - 5 = 15. Anim 0 is the first value of the flash, so it
        // already differs from no animation.
        EXPECT_EQ(PlayerHp, c.hits ? 200 - 15 : 200);
        EXPECT_EQ(PlayerAnim, c.hits ? 0 : ANIM_NONE);
        if (c.hits) {
            EXPECT_THAT(SoundKeys(), ElementsAre(SOUND_LIGHT_HIT));
        } else {
            EXPECT_TRUE(SoundKeys().empty());
        }
    }
}

// The hit by entry 3 starts the flash, and the flash is what lets entry 7 pass within the same
// frame.
TEST_F(ShotHitsTest, OnlyTheLowestEntryHitsPerFrameAndAFlashingTankLetsShotsPass)
{
    PutEnemyBullet(3, 150, 195);
    PutEnemyBullet(7, 155, 195);
    HitShots();
    EXPECT_EQ(ShotPool[3].Weapon, -1);
    // Weapon 0 is a real weapon, so 0 means the shot is still flying; a free entry holds -1.
    EXPECT_EQ(ShotPool[7].Weapon, 0);

    // Still flashing: the shot passes, and hits once the flash is over.
    PlayerAnim = 9;
    HitShots();
    EXPECT_EQ(ShotPool[7].Weapon, 0);
    PlayerAnim = ANIM_NONE;
    HitShots();
    EXPECT_EQ(ShotPool[7].Weapon, -1);
    EXPECT_EQ(PlayerHp, 200 - 2 * 15);
}

// Power 5 against armour 5 leaves no damage, yet the shot is used up, the flash starts and the hit
// sounds.
TEST_F(ShotHitsTest, ArmourAtLeastThePowerStillCountsAsAHit)
{
    PutShot(0, 2, SIDE_ENEMY, 5, 7, 1500, 1900);  // 徹甲弾(小), kind 1, power = armour
    HitShots();
    EXPECT_EQ(PlayerHp, 200);
    EXPECT_EQ(PlayerAnim, 0);
    EXPECT_EQ(ShotPool[0].Weapon, -1);
    EXPECT_THAT(SoundKeys(), ElementsAre(SOUND_HEAVY_HIT));
}

// The damage of 95 exceeds the 30 HP left, so HP stops at 0 instead of going negative. The
// destruction replaces the flash, and its sound replaces the hit sound.
TEST_F(ShotHitsTest, AKillingHitStopsTheMusicAndNamesTheWeapon)
{
    PlayerHp = 30;
    PutShot(0, 2, SIDE_ENEMY, 100, 7, 1500, 1900);  // 徹甲弾(小), kind 1
    HitShots();
    EXPECT_EQ(PlayerHp, 0);
    EXPECT_EQ(PlayerAnim, DESTRUCTION_START);
    EXPECT_EQ(PlayerDown, 1);
    EXPECT_STREQ(KillingWeaponName, "徹甲弾(小)");
    EXPECT_THAT(AudioEvents(), ElementsAre("music-stop", "sound 07"));
}

// The shot stays in the pool, so it may overlap the tank again in the next frame; the flash keeps
// it from doing damage each time.
TEST_F(ShotHitsTest, APiercingShotFliesOnAfterHittingTheTank)
{
    // Y 1600 plus the height of 40 pixels puts the bottom edge at row 200, inside the band that
    // can be hit.
    PutShot(0, 13, SIDE_ENEMY, 80, 12, 1500, 1600);  // 鉛筆(大) 13x40, kind 2
    HitShots();
    EXPECT_EQ(PlayerAnim, 0);
    EXPECT_EQ(ShotPool[0].Weapon, 13);
    EXPECT_THAT(SoundKeys(), ElementsAre(SOUND_HEAVY_HIT));
}

// The top edge of the player's shot decides. The middle row, for example, has its ground line at
// 110 and a sprite 30 high, covering 80 to 109, so the lower half is 95 to 109.
TEST_F(ShotHitsTest, EachRowIsHitOnlyInTheLowerHalfOfItsSprite)
{
    struct Band {
        int row, first, last;
    };
    const Band bands[] = {{0, 130, 149}, {1, 95, 109}, {2, 60, 69}, {3, 10, 29}};
    for (const Band& band : bands) {
        const int tops[] = {band.first - 1, band.first, band.last, band.last + 1};
        for (int top : tops) {
            StartState(0, 0, 0);
            PutEnemy(band.row, 0, 1000, DIR_RIGHT);  // ヴァーチャル: 100 HP, armour 10
            // Player shots keep their top edge when they shrink with distance, so top x 10 is the
            // right Y in all zones.
            PutShot(0, 0, SIDE_PLAYER, 20, 15, 1000, top * 10);
            HitShots();
            bool hits = top >= band.first && top <= band.last;
            SCOPED_TRACE(testing::Message() << "row " << band.row << " top " << top);
            EXPECT_EQ(EnemySlots[band.row].Hp, hits ? 90 : 100);
            EXPECT_EQ(EnemySlots[band.row].Anim, hits ? 0 : ANIM_NONE);
            EXPECT_EQ(ShotPool[0].Weapon == -1, hits);
        }
    }
}

// The four values are the first and last counters of the flash and of the destruction. The shot
// must also survive, not just do no damage.
TEST_F(ShotHitsTest, FlashingAndDyingEnemiesLetPlayerShotsPass)
{
    for (int anim : {0, 9, 256, 287}) {
        StartState(0, 0, 0);
        PutEnemy(0, 0, 1000, DIR_RIGHT);
        EnemySlots[0].Anim = anim;
        PutShot(0, 0, SIDE_PLAYER, 20, 15, 1000, 1400);
        HitShots();
        EXPECT_EQ(ShotPool[0].Weapon, 0) << "anim " << anim;
        EXPECT_EQ(EnemySlots[0].Hp, 100) << "anim " << anim;
    }
}

TEST_F(ShotHitsTest, APiercingShotHitsOneRowAndFliesOn)
{
    PutEnemy(0, 0, 1500, DIR_RIGHT);
    PutShot(0, 8, SIDE_PLAYER, 100, 15, 1400, 1400);  // 波動砲 25x39, kind 2
    HitShots();
    // Power 100 less armour 10 does 90 damage, which leaves the enemy alive with 10 and so shows
    // an ordinary hit rather than a kill.
    EXPECT_EQ(EnemySlots[0].Hp, 10);
    EXPECT_EQ(ShotPool[0].Weapon, 8);
    EXPECT_THAT(SoundKeys(), ElementsAre(SOUND_HEAVY_HIT));
}

// A kill worth 100 points lowers the score in normal mode and raises it in endurance. Both ends
// are clamped: 50 - 100 gives 0, and 999950 + 100 gives 999999.
TEST_F(ShotHitsTest, ScoreLimitsInBothModes)
{
    struct Case {
        int mode, scoreBefore, scoreAfter;
    };
    const Case cases[] = {
        {0, 50, 0},
        {0, 1000, 900},
        {1, 999950, 999999},
        {1, 0, 100},
    };
    for (const Case& c : cases) {
        StartState(0, c.mode, 0);
        Score = c.scoreBefore;
        PutEnemy(0, 0, 1000, DIR_RIGHT);  // 100 points
        PutShot(0, 0, SIDE_PLAYER, 500, 15, 1000, 1400);
        HitShots();
        EXPECT_EQ(Score, c.scoreAfter) << "mode " << c.mode << " from " << c.scoreBefore;
        EXPECT_EQ(EnemySlots[0].Anim, DESTRUCTION_START);
        EXPECT_EQ(EnemySlots[0].Hp, 0);
        EXPECT_THAT(SoundKeys(), ElementsAre(SOUND_DESTRUCTION));
    }
}

// The killing shot still holds entry 0 when the death weapon fires, so the five new shots go to
// entries 1 to 5. Freeing it first would shift them all down by one.
TEST_F(ShotHitsTest, DeathWeaponFiresFromTheHalvedMuzzleOfTheFarRow)
{
    // 教祖 霧森: 25 wide, right muzzle 12, death weapon ライトニング (23x39,
    // quintuple), power 120, speed 8.
    PutEnemy(ROW_FAR_GROUND, 19, 1000, DIR_RIGHT);
    PutShot(0, 0, SIDE_PLAYER, 999, 15, 1000, 650);
    HitShots();

    const int spreads[] = {SPREAD_STRAIGHT, SPREAD_NARROW_RIGHT, SPREAD_NARROW_LEFT, SPREAD_WIDE_RIGHT,
                           SPREAD_WIDE_LEFT};
    EXPECT_EQ(ShotPool[0].Weapon, -1);
    for (int n = 0; n < 5; n++) {
        const Shot& shot = ShotPool[1 + n];
        EXPECT_EQ(shot.Weapon, 19);
        EXPECT_EQ(shot.Side, SIDE_ENEMY);
        EXPECT_EQ(shot.Power, 120);
        EXPECT_EQ(shot.Speed, 8);
        // The muzzle is halved for the far row but the shot's width is not: 6 - 11 = -5 pixels, so
        // X is 950.
        EXPECT_EQ(shot.X, 1000 + (12 / 2 - 23 / 2) * 10);
        // The ground line of the far row is at 700, and the full height of 39 pixels is taken off.
        // Enemy shots keep their bottom edge when drawn smaller, so this one still stands on the
        // line.
        EXPECT_EQ(shot.Y, 1500 - 800 - 390);
        EXPECT_EQ(shot.Spread, spreads[n]);
    }
    // The death weapon sounds before the destruction.
    EXPECT_THAT(SoundKeys(), ElementsAre(0x24, SOUND_DESTRUCTION));
}

// The pool ends up empty because the killing shot is freed too and nothing takes its place.
TEST_F(ShotHitsTest, AnEnemyWithoutDeathWeaponOnlySoundsItsDestruction)
{
    PutEnemy(0, 0, 1000, DIR_LEFT);
    PutShot(0, 0, SIDE_PLAYER, 999, 15, 1000, 1400);
    HitShots();
    EXPECT_EQ(OccupiedShots(), 0);
    EXPECT_THAT(SoundKeys(), ElementsAre(SOUND_DESTRUCTION));
}

}  // namespace
}  // namespace battle_test
