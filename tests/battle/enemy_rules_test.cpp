// The enemies' rules: fire, entry, movement, reloads and animations.
#include "battle/battle_steps.h"
#include "battle/geometry.h"
#include "data/game_data.h"
#include "platform/backend/headless/headless.h"
#include "platform/platform.h"
#include "tests/battle/battle_fixture.h"

namespace battle_test {
namespace {

// Drives the enemy half of a battle frame one step function at a time and compares the global row
// slots and the shot pool with values worked out by hand. The fixture loads a fresh battle, a test
// writes a slot's position, Anim and Reload, and one step such as MoveEnemies or AnimateEnemies
// then runs alone, so no other step disturbs the result. Random steps are checked by counting over
// many frames or by replaying the seed. A slot is empty when its Type is -1, and Anim holds both
// the hit flash and the destruction counter.
class EnemyRulesTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        // The arguments are stage, mode and tank. Stage 1 has to agree with the StageTable[1]
        // lookup in the entry replay below.
        StartState(1, 0, 0);
    }
};

// Both field edges count as on the field: X 0 and X limit may fire, one unit beyond either may
// not. The other cases spoil one condition each at X 1000: a flash (3), a destruction (260) and a
// reload one short of 100.
TEST_F(EnemyRulesTest, OnlyAReadyUnhurtEnemyWhollyOnTheFieldFires)
{
    // ヴァーチャル in the middle row: 18 wide there, reload 100.
    const int limit = FIELD_WIDTH - 18 * 10;
    struct Case {
        int x, anim, reload;
        bool eligible;
    };
    const Case cases[] = {
        {-1, ANIM_NONE, 100, false},        {0, ANIM_NONE, 100, true}, {limit, ANIM_NONE, 100, true},
        {limit + 1, ANIM_NONE, 100, false}, {1000, 3, 100, false},     {1000, 260, 100, false},
        {1000, ANIM_NONE, 99, false},
    };
    for (const Case& c : cases) {
        StartState(1, 0, 0);
        PutEnemy(ROW_MIDDLE_GROUND, 0, c.x, DIR_LEFT);
        EnemySlots[ROW_MIDDLE_GROUND].Anim = c.anim;
        EnemySlots[ROW_MIDDLE_GROUND].Reload = c.reload;
        // A ready enemy fires with the chance 1 in 100 / 4 per frame.
        int fired = 0;
        for (int n = 0; n < 2500; n++) {
            // An empty pool before each try means that a shot found afterwards was fired in this
            // frame and lies in entry 0.
            ClearShotPool();
            FireEnemyWeapons();
            if (OccupiedShots() != 0) {
                fired++;
                EXPECT_EQ(EnemySlots[ROW_MIDDLE_GROUND].Reload, 0);
                // Left muzzle 10, as 3 x 10 / 4 = 7 in this row; 徹甲弾(小)
                // 7x10 standing on the ground line 110.
                EXPECT_EQ(ShotPool[0].X, c.x + (7 - 3) * 10);
                EXPECT_EQ(ShotPool[0].Y, 1100 - 100);
                EXPECT_EQ(ShotPool[0].Side, SIDE_ENEMY);
                EXPECT_EQ(ShotPool[0].Power, 60);
                EXPECT_EQ(ShotPool[0].Speed, 7);
                // Firing set Reload to 0 and no reload step runs here, so without this line the
                // enemy would fire once and the count would stay at 1.
                EnemySlots[ROW_MIDDLE_GROUND].Reload = c.reload;
            }
        }
        SCOPED_TRACE(testing::Message() << "X " << c.x << " anim " << c.anim << " reload " << c.reload);
        if (c.eligible) {
            // 2500 tries at 1 in 25 give 100 shots on average with a deviation of about 10, so 60
            // and 140 lie some four deviations out.
            EXPECT_GT(fired, 60);
            EXPECT_LT(fired, 140);
        } else {
            EXPECT_EQ(fired, 0);
        }
    }
}

// The replay matches only while the number and order of random draws stay the same. One extra draw
// anywhere in SpawnEnemies shifts all later entries.
TEST_F(EnemyRulesTest, EntriesDrawChanceThenTypeThenSide)
{
    // Stage 1 has five ground types and two air types; replay the same
    // seed by hand in the stated order and compare every entry.
    struct Entry {
        int frame, row, type, x, dir;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> seen;
    for (int frame = 0; frame < 400; frame++) {
        SpawnEnemies();
        for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
            if (EnemySlots[k].Type != -1) {
                const EnemySlot& slot = EnemySlots[k];
                seen.push_back({frame, k, slot.Type, slot.X, slot.Dir});
                EXPECT_EQ(slot.Hp, EnemyTable[slot.Type].Hp);
                EXPECT_EQ(slot.Reload, EnemyTable[slot.Type].Reload);
                EXPECT_EQ(slot.Anim, ANIM_NONE);
                // Emptying the row at once lets it draw again in the next frame, as the replay
                // assumes for every row and frame.
                EnemySlots[k].Type = -1;
            }
        }
    }
    // Four rows over 400 frames at 1 in 50 give about 32 entries, so this guards against comparing
    // two nearly empty lists.
    ASSERT_GT(seen.size(), 10u);

    EndLibrary();
    // The seed is set between ending and restarting the library, so the replay starts from the
    // beginning of the random sequence.
    headless::SetRandomSeed(RandomSeed());
    ASSERT_EQ(InitLibrary(), 0);
    const StageSpec& stage = StageTable[1];
    std::vector<Entry> expected;
    for (int frame = 0; frame < 400; frame++) {
        for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
            // The upper bound is inclusive, which makes 50 values. A failed chance uses up one
            // draw and goes straight to the next row, a success uses three.
            if (GetRandomUpTo(49) != 0) {
                continue;
            }
            int type = k == ROW_AIR ? stage.AirEnemies[GetRandomUpTo(stage.AirCount - 1)]
                                    : stage.GroundEnemies[GetRandomUpTo(stage.GroundCount - 1)];
            // The entry position depends on the width as scaled for the row, so an enemy coming
            // from the left starts just wholly outside, at minus that width.
            int width = ScaleByRow(EnemyTable[type].Width, k);
            bool left = GetRandomUpTo(1) == 0;
            expected.push_back({frame, k, type, left ? -width * 10 : FIELD_WIDTH, left ? DIR_RIGHT : DIR_LEFT});
        }
    }
    EXPECT_TRUE(seen == expected);
}

// Either flag alone must block entries. 500 frames of four rows would otherwise bring about 40
// enemies, so an empty field is no accident.
TEST_F(EnemyRulesTest, NoEntryWhileDownOrCleared)
{
    for (int which = 0; which < 2; which++) {
        StartState(1, 0, 0);
        PlayerDown = which == 0;
        StageCleared = which == 1;
        for (int frame = 0; frame < 500; frame++) {
            SpawnEnemies();
        }
        for (const EnemySlot& slot : EnemySlots) {
            EXPECT_EQ(slot.Type, -1);
        }
    }
}

// The row factors are 3/4 and 1/2 with the fraction dropped: 3 x 5 / 4 = 3 and 5 / 2 = 2.
TEST_F(EnemyRulesTest, SpeedScalesByRow)
{
    // フィールド兵, speed 5: 5 near and air, 3 in the middle row, 2 far.
    const int steps[] = {5, 3, 2, 5};
    for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
        PutEnemy(k, 3, 1000, DIR_RIGHT);
    }
    MoveEnemies();
    for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
        EXPECT_EQ(EnemySlots[k].X, 1000 + steps[k]) << "row " << k;
    }
}

// The field test uses the position after the move. An enemy entering at -230 is at -225 by then
// and stays, while one going left from -225 reaches -230, where its 23 pixels are wholly outside.
TEST_F(EnemyRulesTest, LeavingTheFieldEmptiesTheRow)
{
    // フィールド兵 in the near row: 23 wide, speed 5.
    struct Case {
        int x, dir, anim;
        int type;  // after the move
    };
    const Case cases[] = {
        {-230, DIR_RIGHT, ANIM_NONE, 3},        // just entered at the left
        {FIELD_WIDTH, DIR_LEFT, ANIM_NONE, 3},  // just entered at the right
        {3194, DIR_RIGHT, ANIM_NONE, 3},
        {3195, DIR_RIGHT, ANIM_NONE, -1},
        {-224, DIR_LEFT, ANIM_NONE, 3},
        {-225, DIR_LEFT, ANIM_NONE, -1},
        {3195, DIR_RIGHT, 4, -1},   // a flashing enemy moves and can leave
        {3195, DIR_RIGHT, 256, 3},  // a dying one stands
    };
    for (const Case& c : cases) {
        PutEnemy(0, 3, c.x, c.dir);
        EnemySlots[0].Anim = c.anim;
        MoveEnemies();
        EXPECT_EQ(EnemySlots[0].Type, c.type) << "X " << c.x << " dir " << c.dir << " anim " << c.anim;
    }
}

// Nine steps from 0 give 9, and two more stop at 10 instead of reaching 11.
TEST_F(EnemyRulesTest, ReloadRunsAlsoForDyingEnemiesAndStopsAtTheReloadTime)
{
    PutEnemy(0, 3, 1000, DIR_RIGHT);  // reload 10
    EnemySlots[0].Reload = 0;
    EnemySlots[0].Anim = 270;
    for (int n = 0; n < 9; n++) {
        ReloadEnemyWeapons();
    }
    EXPECT_EQ(EnemySlots[0].Reload, 9);
    ReloadEnemyWeapons();
    ReloadEnemyWeapons();
    EXPECT_EQ(EnemySlots[0].Reload, 10);
}

// The flash runs to 9 and the destruction to 287. Stepping past either end clears Anim, but only
// the end of a destruction also empties the row.
TEST_F(EnemyRulesTest, AnimationsEndAFlashAndEmptyTheRowAfterADestruction)
{
    PutEnemy(0, 3, 1000, DIR_RIGHT);
    PutEnemy(1, 3, 1000, DIR_RIGHT);
    EnemySlots[0].Anim = 8;
    EnemySlots[1].Anim = 286;
    AnimateEnemies();
    EXPECT_EQ(EnemySlots[0].Anim, 9);
    EXPECT_EQ(EnemySlots[1].Anim, 287);
    EXPECT_EQ(EnemySlots[1].Type, 3);
    AnimateEnemies();
    EXPECT_EQ(EnemySlots[0].Anim, ANIM_NONE);
    EXPECT_EQ(EnemySlots[0].Type, 3);
    EXPECT_EQ(EnemySlots[1].Anim, ANIM_NONE);
    EXPECT_EQ(EnemySlots[1].Type, -1);
}

}  // namespace
}  // namespace battle_test
