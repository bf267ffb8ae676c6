// Shots moving through the depth zones and leaving the field.
#include "battle/battle_steps.h"
#include "battle/geometry.h"
#include "battle/shot_pool.h"
#include "tests/battle/battle_fixture.h"

namespace battle_test {
namespace {

class ShotFlightTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        StartState(0, 0, 0);
    }
};

TEST_F(ShotFlightTest, StepAndDriftFollowTheZoneBeforeTheMove)
{
    struct Case {
        int side, y, spread;
        int dy, dx;
    };
    // Speed 24: near 24 down/up, middle 18, far 12; wide drift 12/9/6,
    // narrow drift 8/6/4.
    const Case cases[] = {
        {SIDE_PLAYER, 1300, SPREAD_STRAIGHT, -24, 0},     {SIDE_PLAYER, 1300, SPREAD_WIDE_RIGHT, -24, 12},
        {SIDE_PLAYER, 1299, SPREAD_NARROW_LEFT, -18, -6}, {SIDE_PLAYER, 899, SPREAD_WIDE_LEFT, -12, -6},
        {SIDE_ENEMY, 899, SPREAD_NARROW_RIGHT, 12, 4},    {SIDE_ENEMY, 1000, SPREAD_WIDE_RIGHT, 18, 9},
        {SIDE_ENEMY, 1500, SPREAD_NARROW_LEFT, 24, -8},
    };
    for (const Case& c : cases) {
        ClearShotPool();
        PutShot(0, 0, c.side, 1, 24, 1600, c.y, c.spread);
        MoveShots();
        SCOPED_TRACE(testing::Message() << "side " << c.side << " Y " << c.y << " spread " << c.spread);
        EXPECT_EQ(ShotPool[0].Y, c.y + c.dy);
        EXPECT_EQ(ShotPool[0].X, 1600 + c.dx);
    }
}

TEST_F(ShotFlightTest, DriftsTruncateOnTheirOwn)
{
    // Speed 7 in the middle zone: 3 x 7 / 8 = 2 wide, 3 x 7 / 12 = 1 narrow.
    PutShot(0, 0, SIDE_ENEMY, 1, 7, 1600, 1000, SPREAD_WIDE_LEFT);
    PutShot(1, 0, SIDE_ENEMY, 1, 7, 1600, 1000, SPREAD_NARROW_RIGHT);
    MoveShots();
    EXPECT_EQ(ShotPool[0].X, 1598);
    EXPECT_EQ(ShotPool[0].Y, 1005);
    EXPECT_EQ(ShotPool[1].X, 1601);
}

TEST_F(ShotFlightTest, OffFieldBoundaries)
{
    // Motionless 5x5 shots (speed 0), so the test sees the box as placed.
    struct Case {
        int x, y;
        bool freed;
    };
    const Case cases[] = {
        {-50, 1500, true},  // ShotLeft = -10 x width (near zone, 5 wide)
        {-49, 1500, false}, {3199, 1500, false},
        {3200, 1500, true}, {1600, 2159, false},  // top still above the status bar
        {1600, 2160, true}, {1600, -19, false},   // far zone: 2 high, so -20 is wholly above
        {1600, -20, true},  {-34, 100, false},    // far zone: 2 wide, ShotLeft = X + 15
        {-35, 100, true},
    };
    for (const Case& c : cases) {
        ClearShotPool();
        PutShot(0, 0, SIDE_PLAYER, 1, 0, c.x, c.y);
        MoveShots();
        EXPECT_EQ(ShotPool[0].Weapon == -1, c.freed) << "X " << c.x << " Y " << c.y;
    }
}

TEST_F(ShotFlightTest, CrossingIntoTheMiddleZoneMovesByTheNearStepAndShrinksAtOnce)
{
    PutShot(0, 2, SIDE_PLAYER, 1, 7, 1600, 1305);  // 徹甲弾(小) 7x10
    MoveShots();
    EXPECT_EQ(ShotPool[0].Y, 1298);
    EXPECT_EQ(ShotDrawWidth(0), 5);
    EXPECT_EQ(ShotDrawHeight(0), 7);
}

}  // namespace
}  // namespace battle_test
