// The timer, time-up, the quota clear, and the timelines that follow from
// the order of a frame's steps.
#include "battle/battle_steps.h"
#include "data/game_data.h"
#include "tests/battle/battle_fixture.h"

namespace battle_test {
namespace {

using ::testing::ElementsAre;

// Checks the rules that end a battle, first by calling the timer, time-up and quota steps alone
// and then by running whole frames through StepFrame. The frame tests depend on the order of
// steps: self-destruct and hits come before the animation step, time-up and the quota clear after
// it. That order decides whether a destruction is first seen at 257 or at 256, and so how many
// frames it lasts.
class StageRulesTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        StartState(0, 0, 0);
    }
};

TEST_F(StageRulesTest, TheTimerCountsOnEveryFifthFrameFromTheFirst)
{
    EXPECT_EQ(TimeLeft, 2000);
    std::vector<int> counted;
    // The loop moves BattleFrame itself, because CountDownTimer only reads it. Frames 0, 5 and 10
    // take three units from 2000.
    for (BattleFrame = 0; BattleFrame < 12; BattleFrame++) {
        int before = TimeLeft;
        CountDownTimer();
        if (TimeLeft != before) {
            counted.push_back(BattleFrame);
        }
    }
    EXPECT_THAT(counted, ElementsAre(0, 5, 10));
    EXPECT_EQ(TimeLeft, 1997);

    // Frame 0 is a counting frame, so this shows that the timer stops at 0 and does not go
    // negative.
    TimeLeft = 0;
    BattleFrame = 0;
    CountDownTimer();
    EXPECT_EQ(TimeLeft, 0);

    StartState(0, 1, 0);
    BattleFrame = 0;
    CountDownTimer();
    EXPECT_EQ(TimeLeft, ENDURANCE_TIME_LEFT);
}

// The first unit goes in frame 0 and the others follow five frames apart: a limit of 7 reaches 0
// in frame 30. The tank goes down in that same frame, so the time-up check has to follow the
// countdown.
TEST_F(StageRulesTest, TimeUpComesInFrameFiveTimesTMinusOne)
{
    for (int limit : {1, 2, 7}) {
        StartState(0, 0, 0);
        TimeLeft = limit;
        int downFrame = -1;
        for (int frame = 0; frame < 60 && downFrame < 0; frame++) {
            StepFrame();
            if (PlayerDown != 0) {
                downFrame = frame;
            }
        }
        EXPECT_EQ(downFrame, 5 * (limit - 1)) << "T " << limit;
        EXPECT_EQ(PlayerHp, 0);
        EXPECT_STREQ(KillingWeaponName, "");
        // Time-up starts the destruction after the animation step: 256 is drawn.
        EXPECT_EQ(PlayerAnim, DESTRUCTION_START);
    }
}

TEST_F(StageRulesTest, NoTimeUpOnAClearedStageOrInEndurance)
{
    TimeLeft = 0;
    StageCleared = 1;
    CheckTimeUp();
    EXPECT_EQ(PlayerDown, 0);

    StartState(0, 1, 0);
    TimeLeft = 0;
    CheckTimeUp();
    EXPECT_EQ(PlayerDown, 0);
}

// Row 2 is empty and adds nothing, so three enemies give three pairs of audio events. The first
// call returns 0 because the destructions must still play out.
TEST_F(StageRulesTest, TheQuotaClearDestroysEveryEnemyWithoutPoints)
{
    PutEnemy(0, 0, 1000, DIR_RIGHT);
    PutEnemy(1, 1, 1000, DIR_LEFT);
    EnemySlots[1].Anim = 270;  // already dying: starts afresh
    PutEnemy(3, 12, 1000, DIR_LEFT);
    EnemySlots[3].Anim = 4;  // flashing
    Score = 0;

    EXPECT_EQ(CheckQuotaClear(), 0);
    EXPECT_EQ(StageCleared, 1);
    EXPECT_EQ(Score, 0);
    for (int k : {0, 1, 3}) {
        EXPECT_EQ(EnemySlots[k].Hp, 0);
        EXPECT_EQ(EnemySlots[k].Anim, DESTRUCTION_START);
    }
    EXPECT_EQ(OccupiedShots(), 0);  // no death weapon
    EXPECT_THAT(AudioEvents(),
                ElementsAre("music-stop", "sound 07", "music-stop", "sound 07", "music-stop", "sound 07"));

    // Once cleared and empty, the battle ends.
    for (EnemySlot& slot : EnemySlots) {
        slot.Type = -1;
    }
    // The battle is over only when the stage is cleared and all rows are empty.
    EXPECT_EQ(CheckQuotaClear(), 1);
}

// In normal mode the score counts down to the clear, but in endurance it starts at 0. Without the
// mode check an endurance battle would be cleared in its first frame.
TEST_F(StageRulesTest, TheQuotaClearWaitsForTheScoreAndForNormalMode)
{
    Score = 1;
    EXPECT_EQ(CheckQuotaClear(), 0);
    EXPECT_EQ(StageCleared, 0);

    StartState(0, 1, 0);
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(CheckQuotaClear(), 0);
    EXPECT_EQ(StageCleared, 0);
}

// The counters a frame would be drawn with, frame by frame, until the
// battle ends or the counter is back to -1.
template <typename Read>
static std::vector<int> DrawnCounters(Read read, int* endFrame, int limit = 60)
{
    std::vector<int> drawn;
    *endFrame = -1;
    for (int frame = 0; frame < limit; frame++) {
        // The frame that ends the battle is not drawn, so its counter is left out. If the battle
        // does not end, endFrame stays at -1.
        if (StepFrame()) {
            *endFrame = frame;
            break;
        }
        // A counter with no animation in the first frame gives an empty list, so callers must
        // start the animation within that frame.
        if (read() == ANIM_NONE) {
            break;
        }
        drawn.push_back(read());
    }
    return drawn;
}

// The hit sets the counter to 0 and the animation step of the same frame makes it 1, so 0 is never
// drawn. The raised HP keeps the hit from becoming a kill.
TEST_F(StageRulesTest, AHitFlashIsDrawnOnNineFrames)
{
    PutEnemy(0, 0, 1000, DIR_RIGHT);
    EnemySlots[0].Hp = 1000;
    PutShot(0, 0, SIDE_PLAYER, 20, 0, 1000, 1400);  // motionless, hits in the first frame
    int end;
    std::vector<int> drawn = DrawnCounters([] { return EnemySlots[0].Anim; }, &end);
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(StageRulesTest, DestructionsAreDrawnOn31Or32Frames)
{
    // Self-destruct and a killing hit come before the frame's animation
    // step; time-up comes after it.
    for (int how = 0; how < 3; how++) {
        StartState(0, 0, 0);
        if (how == 0) {
            Type('0');
        } else if (how == 1) {
            PlayerHp = 10;
            PutShot(0, 0, SIDE_ENEMY, 100, 0, 1500, 1900);
        } else {
            TimeLeft = 1;
        }
        int end;
        std::vector<int> drawn = DrawnCounters([] { return PlayerAnim; }, &end);
        // From 257 to 287 there are 31 drawn frames, from 256 there are 32. The next frame ends
        // the battle, so its 0-based number equals the number of drawn frames.
        int first = how == 2 ? 256 : 257;
        ASSERT_FALSE(drawn.empty()) << how;
        EXPECT_EQ(drawn.front(), first) << how;
        EXPECT_EQ(drawn.back(), 287) << how;
        EXPECT_EQ(static_cast<int>(drawn.size()), 288 - first) << how;
        EXPECT_EQ(end, 288 - first) << how;  // 0-based: the 32nd or 33rd frame ends it
        EXPECT_EQ(PlayerVisible, 0);
        EXPECT_EQ(PlayerAnim, ANIM_NONE);
    }
}

TEST_F(StageRulesTest, AKillEmptiesItsRowInThe32ndFrame)
{
    PutEnemy(0, 0, 1000, DIR_RIGHT);
    EnemySlots[0].Hp = 1;
    PutShot(0, 0, SIDE_PLAYER, 999, 0, 1000, 1400);
    // The kill takes 100 points and leaves 4900. A score that reached 0 would trigger the quota
    // clear, which restarts the destruction and delays the empty row by one frame.
    Score = 5000;
    int emptied = -1;
    for (int frame = 0; frame < 40 && emptied < 0; frame++) {
        StepFrame();
        if (EnemySlots[0].Type == -1) {
            emptied = frame;
        }
    }
    EXPECT_EQ(emptied, 31);
}

// The kill brings the score to exactly 0. Frames 0 to 31 draw 256 to 287; in frame 32 the
// animation step empties the row and the quota check after it ends the battle at once.
TEST_F(StageRulesTest, AfterTheQuotaClearTheBattleEndsInThe33rdFrame)
{
    PutEnemy(0, 0, 1000, DIR_RIGHT);
    EnemySlots[0].Hp = 1;
    PutShot(0, 0, SIDE_PLAYER, 999, 0, 1000, 1400);
    Score = 100;
    int end;
    std::vector<int> drawn = DrawnCounters([] { return EnemySlots[0].Anim; }, &end);
    EXPECT_EQ(StageCleared, 1);
    EXPECT_EQ(drawn.front(), 256);  // the clear restarted the kill's destruction
    EXPECT_EQ(drawn.size(), 32u);
    EXPECT_EQ(end, 32);
    EXPECT_EQ(PlayerVisible, 1);
    EXPECT_GT(PlayerHp, 0);
}

}  // namespace
}  // namespace battle_test
