// The shot pool and the geometry of depth zones and enemy rows.
#include "battle/shot_pool.h"
#include "battle/geometry.h"
#include "data/game_data.h"
#include "tests/battle/battle_fixture.h"

namespace battle_test {
namespace {

using ::testing::ElementsAre;

// Checks how FireWeapon spreads shots over the fixed pool and how a stored position becomes the
// box that is drawn and tested for hits. Firing fills free entries, those with Weapon -1, from the
// lowest index up. The pool keeps full-size positions in tenths of a pixel; the size and offset
// functions derive the depth scaling from Y on each call, so a box can change as soon as its shot
// moves. Enemy sizes depend on the row instead.
class ShotPoolTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        StartState(0, 0, 0);
    }
};

// All three shots start at the same point and differ only in Spread, so they separate once they
// move. The order of the spreads decides which shots survive when space runs out.
TEST_F(ShotPoolTest, TripleShotFillsTheLowestEntriesStraightThenNarrowAndSoundsOnce)
{
    FireWeapon(6, SIDE_PLAYER, 200, 10, 1230, 1760);  // 3連ミサイル, triple

    EXPECT_EQ(OccupiedShots(), 3);
    EXPECT_EQ(ShotPool[0].Spread, SPREAD_STRAIGHT);
    EXPECT_EQ(ShotPool[1].Spread, SPREAD_NARROW_RIGHT);
    EXPECT_EQ(ShotPool[2].Spread, SPREAD_NARROW_LEFT);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(ShotPool[i].Weapon, 6);
        EXPECT_EQ(ShotPool[i].Power, 200);
        EXPECT_EQ(ShotPool[i].Speed, 10);
        EXPECT_EQ(ShotPool[i].X, 1230);
        EXPECT_EQ(ShotPool[i].Y, 1760);
    }
    EXPECT_THAT(SoundKeys(), ElementsAre(0x16));
}

// With two entries free, the straight shot takes 5 and the narrow right one takes 9. The other
// three are dropped without overwriting a flying shot, and the weapon still sounds once.
TEST_F(ShotPoolTest, QuintupleShotIntoACrowdedPoolKeepsTheMiddleOfTheSpread)
{
    for (int i = 0; i < SHOT_POOL_SIZE; i++) {
        PutShot(i, 0, SIDE_PLAYER, 1, 0, 100, 1500);
    }
    ShotPool[5].Weapon = -1;
    ShotPool[9].Weapon = -1;

    FireWeapon(10, SIDE_ENEMY, 120, 10, 500, 600);  // 5連ミサイル, quintuple

    EXPECT_EQ(OccupiedShots(), SHOT_POOL_SIZE);
    EXPECT_EQ(ShotPool[5].Spread, SPREAD_STRAIGHT);
    EXPECT_EQ(ShotPool[5].Side, SIDE_ENEMY);
    EXPECT_EQ(ShotPool[9].Spread, SPREAD_NARROW_RIGHT);
    EXPECT_THAT(SoundKeys(), ElementsAre(0x16));
}

// Entry 0 must keep its old weapon and position, as a full pool never gives up a shot for a new
// one.
TEST_F(ShotPoolTest, FiringIntoAFullPoolPlacesNothingButStillSounds)
{
    for (int i = 0; i < SHOT_POOL_SIZE; i++) {
        PutShot(i, 0, SIDE_PLAYER, 1, 0, 100, 1500);
    }
    FireWeapon(8, SIDE_PLAYER, 100, 15, 0, 0);  // 波動砲

    EXPECT_EQ(ShotPool[0].Weapon, 0);
    EXPECT_EQ(ShotPool[0].X, 100);
    EXPECT_THAT(SoundKeys(), ElementsAre(0x15));
}

// Each boundary belongs to the nearer zone: 900 is already middle and 1300 already near. A Y above
// the field counts as far.
TEST_F(ShotPoolTest, ZonesChangeAt900And1300)
{
    struct Case {
        int y;
        DepthZone zone;
    };
    const Case cases[] = {
        {-500, ZONE_FAR},    {899, ZONE_FAR},   {900, ZONE_MIDDLE},
        {1299, ZONE_MIDDLE}, {1300, ZONE_NEAR}, {2100, ZONE_NEAR},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoneOfY(c.y), c.zone) << "Y " << c.y;
    }
}

// Sizes are cut to 3/4 and 1/2 with the fraction dropped, and the lost width is split between both
// sides. A width of 7 in the middle zone becomes 5, so the left edge moves in by (7 - 5) x 10 / 2
// = 10.
TEST_F(ShotPoolTest, ScaledBoxesByZoneAndSide)
{
    struct Case {
        int weapon, side, y;
        int width, height, leftOffset, topOffset;
    };
    const Case cases[] = {
        // 機関銃 5x5, both sides alike in size.
        {0, SIDE_PLAYER, 899, 2, 2, 15, 0},
        {0, SIDE_PLAYER, 900, 3, 3, 10, 0},
        {0, SIDE_PLAYER, 1300, 5, 5, 0, 0},
        // A 7x20 sprite in the middle zone: enemy shots keep their bottom.
        {6, SIDE_PLAYER, 1000, 5, 15, 10, 0},
        {9, SIDE_ENEMY, 1000, 5, 15, 10, 50},
        {9, SIDE_ENEMY, 800, 3, 10, 20, 100},
        {9, SIDE_ENEMY, 1300, 7, 20, 0, 0},
    };
    for (const Case& c : cases) {
        PutShot(7, c.weapon, c.side, 1, 1, 1000, c.y);
        SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << " side " << c.side << " Y " << c.y);
        EXPECT_EQ(ShotDrawWidth(7), c.width);
        EXPECT_EQ(ShotDrawHeight(7), c.height);
        EXPECT_EQ(ShotLeft(7), 1000 + c.leftOffset);
        EXPECT_EQ(ShotTop(7), c.y + c.topOffset);
    }
}

// Widths scale by the row's factor, 25 / 2 = 12 in the far row, while the air row keeps full size
// like the near one.
TEST_F(ShotPoolTest, EnemySizesByRow)
{
    struct Case {
        int row, type, width, height;
    };
    const Case cases[] = {
        {ROW_NEAR_GROUND, 1, 30, 40},    // インスタンス, 30 wide
        {ROW_MIDDLE_GROUND, 1, 22, 30},  // 3 x 30 / 4
        {ROW_FAR_GROUND, 18, 12, 20},    // 受験生突撃隊, 25 wide
        {ROW_AIR, 13, 40, 40},
    };
    for (const Case& c : cases) {
        PutEnemy(c.row, c.type, 0, DIR_RIGHT);
        EXPECT_EQ(EnemyDrawWidth(c.row), c.width) << "row " << c.row;
        EXPECT_EQ(EnemyDrawHeight(c.row), c.height) << "row " << c.row;
    }
    EXPECT_EQ(GroundLinePixel(ROW_MIDDLE_GROUND) - EnemyDrawHeight(ROW_MIDDLE_GROUND), 80);
    // The air row's line is at 30 and its sprites are 40 high, so their top ten pixel rows lie
    // above the field.
    EXPECT_EQ(GroundLinePixel(ROW_AIR) - EnemyDrawHeight(ROW_AIR), -10);
}

}  // namespace
}  // namespace battle_test
