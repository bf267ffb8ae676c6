// The tank's rules: typed characters, movement, firing, reloads and the
// endurance refill.
#include "battle/battle_steps.h"
#include "data/game_data.h"
#include "frame/frame.h"
#include "frame/typed_chars.h"
#include "platform/backend/headless/headless.h"
#include "platform/platform.h"
#include "tests/battle/battle_fixture.h"

namespace battle_test {
namespace {

using ::testing::ElementsAre;

// Checks the steps that act on the player's tank by setting key states or queued characters,
// calling the step functions directly and reading the global player variables, shot pool and
// recorded audio. Firing comes before reloading within a frame, and reloading before the endurance
// refill; the frame counts expected here depend on that order. Since no test moves the shots, a
// fired shot can still be read at its starting position.
class PlayerRulesTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        StartState(0, 0, 0);  // サターン: 26 wide, mobility 10, starts at 1470
    }
};

// The right limit is (320 - 26) x 10 = 2940. With both keys held, 2935 goes to 2945, is cut to
// 2940 and then steps left to 2930; a single clamp after both moves would give 2935.
TEST_F(PlayerRulesTest, MovementClampsRightThenLeft)
{
    struct Case {
        int start;
        bool right, left;
        int end;
    };
    const Case cases[] = {
        {1470, true, true, 1470}, {2935, true, true, 2930},  // the right move is cut at 2940, the left one is not
        {2940, true, true, 2930}, {2935, true, false, 2940}, {1470, true, false, 1480},
        {5, false, true, 0},      {0, false, true, 0},       {0, true, true, 0},
    };
    for (const Case& c : cases) {
        PlayerX = c.start;
        KeyState[KEY_RIGHT] = c.right;
        KeyState[KEY_LEFT] = c.left;
        MoveTank();
        EXPECT_EQ(PlayerX, c.end) << "from " << c.start << " right " << c.right << " left " << c.left;
    }

    PlayerDown = 1;
    PlayerX = 1000;
    MoveTank();
    EXPECT_EQ(PlayerX, 1000);
}

// The shot in frame 0 sets the reload to 0 and the reload step of the same frame already makes it
// 1. Frame 99 brings it to 100, so frame 100 fires again.
TEST_F(PlayerRulesTest, AHeldTriggerFiresAgainExactlyOneReloadLater)
{
    KeyState[KEY_Z] = 1;
    std::vector<int> firingFrames;
    for (int frame = 0; frame < 250; frame++) {
        int before = MainRounds;
        FirePlayerWeapons();
        ReloadPlayerWeapons();
        if (MainRounds != before) {
            firingFrames.push_back(frame);
        }
    }
    EXPECT_THAT(firingFrames, ElementsAre(0, 100, 200));
    EXPECT_EQ(MainRounds, 37);
    // 徹甲弾(小) 7x10 from the muzzle 14 pixels in, bottom on row 196.
    EXPECT_EQ(ShotPool[0].Weapon, 2);
    // The shot is centred on the muzzle: half of its 7 pixels, rounded down to 3, is taken off,
    // and positions are ten per pixel, giving 1580.
    EXPECT_EQ(ShotPool[0].X, 1470 + (14 - 3) * 10);
    EXPECT_EQ(ShotPool[0].Y, 1960 - 100);
    EXPECT_EQ(ShotPool[0].Power, 100);
    EXPECT_EQ(ShotPool[0].Speed, 7);
}

TEST_F(PlayerRulesTest, AllThreeMountsFireInOneFrame)
{
    KeyState[KEY_Z] = KeyState[KEY_X] = KeyState[KEY_C] = 1;
    FirePlayerWeapons();
    EXPECT_EQ(OccupiedShots(), 3);
    EXPECT_EQ(MainReload, 0);
    EXPECT_EQ(SubReload, 0);
    EXPECT_EQ(SpecialReload, 0);
    // The list is compared in order, so it fixes the sequence in which the mounts fire as well as
    // the three sounds.
    EXPECT_THAT(SoundKeys(), ElementsAre(0x12, 0x11, 0x15));
}

// Any one of the three conditions is enough to refuse the trigger. The reload must stay full at
// 100, since a refused shot costs nothing.
TEST_F(PlayerRulesTest, NoFiringWhenDownClearedOrEmpty)
{
    KeyState[KEY_Z] = 1;
    struct Case {
        int down, cleared, rounds;
    };
    const Case cases[] = {{1, 0, 40}, {0, 1, 40}, {0, 0, 0}};
    for (const Case& c : cases) {
        StartState(0, 0, 0);
        PlayerDown = c.down;
        StageCleared = c.cleared;
        MainRounds = c.rounds;
        FirePlayerWeapons();
        EXPECT_EQ(OccupiedShots(), 0) << c.down << c.cleared << c.rounds;
        EXPECT_EQ(MainReload, 100);
    }
}

// An empty mount does not reload: after its last shot MainReload stays 0 through 300 frames, three
// times the normal reload. The refill test below builds on this.
TEST_F(PlayerRulesTest, TheLastRoundLeavesTheCounterAtZero)
{
    MainRounds = 1;
    KeyState[KEY_Z] = 1;
    for (int frame = 0; frame < 300; frame++) {
        FirePlayerWeapons();
        ReloadPlayerWeapons();
    }
    EXPECT_EQ(MainRounds, 0);
    EXPECT_EQ(MainReload, 0);
    EXPECT_EQ(OccupiedShots(), 1);
}

TEST_F(PlayerRulesTest, ATankWithoutSpecialWeaponNeverFiresIt)
{
    StartState(0, 0, 3);  // スターマン
    KeyState[KEY_C] = 1;
    for (int frame = 0; frame < 20; frame++) {
        FirePlayerWeapons();
        ReloadPlayerWeapons();
    }
    EXPECT_EQ(OccupiedShots(), 0);
    EXPECT_EQ(SpecialReload, 0);
    EXPECT_EQ(SpecialRounds, 0);
}

// The audio list is in order, so the music has to stop before the destruction sounds. The final
// read shows that the typed character was taken from the queue.
TEST_F(PlayerRulesTest, SelfDestructStopsTheMusicThenSounds)
{
    Type('0');
    HandleTypedCharacter();
    EXPECT_EQ(PlayerHp, 0);
    EXPECT_EQ(PlayerAnim, DESTRUCTION_START);
    EXPECT_EQ(PlayerDown, 1);
    EXPECT_STREQ(KillingWeaponName, "");
    EXPECT_THAT(AudioEvents(), ElementsAre("music-stop", "sound 07"));
    EXPECT_EQ(GetCharInput(0), 0);
}

// Either flag alone disarms the key, and no music-stop may be recorded either.
TEST_F(PlayerRulesTest, SelfDestructOnlyWhileFighting)
{
    for (int which = 0; which < 2; which++) {
        StartState(0, 0, 0);
        PlayerDown = which == 0;
        StageCleared = which == 1;
        PlayerAnim = ANIM_NONE;
        Type('0');
        HandleTypedCharacter();
        EXPECT_EQ(PlayerHp, 200);
        EXPECT_EQ(PlayerAnim, ANIM_NONE);
        EXPECT_TRUE(AudioEvents().empty());
    }
}

// If one call emptied the queue, the two nines would cancel out and the first check would see 0.
// The unknown character changes nothing but is still used up by its call.
TEST_F(PlayerRulesTest, NineTogglesTheHpNumbersAlsoWhenDownAndOneCharacterGoesPerFrame)
{
    PlayerDown = 1;
    StageCleared = 1;
    Type('9');
    Type('9');
    Type('x');
    HandleTypedCharacter();
    EXPECT_EQ(ShowHpNumbers, 1);
    HandleTypedCharacter();
    EXPECT_EQ(ShowHpNumbers, 0);
    HandleTypedCharacter();
    EXPECT_EQ(ShowHpNumbers, 0);
    EXPECT_EQ(GetCharInput(0), 0);
}

// The second Enter is already queued when the pause begins and must not end it; otherwise the call
// would return before frame + 4. The nine behind the later Enter acts within this same call.
TEST_F(PlayerRulesTest, AfterAPauseTheCharacterTypedAfterItsEnterActs)
{
    Type(CHAR_ENTER);
    Type(CHAR_ENTER);
    int frame = headless::FrameNumber();
    headless::TypeChar(frame + 3, CHAR_ENTER);
    headless::TypeChar(frame + 3, '9');
    HandleTypedCharacter();
    EXPECT_EQ(headless::FrameNumber(), frame + 4);  // the pause ended frames until its Enter
    EXPECT_EQ(ShowHpNumbers, 1);
    EXPECT_EQ(GetCharInput(0), 0);
}

// The accumulator grows by the full count per frame: 15000 / 40 = 375 frames for a round.
TEST_F(PlayerRulesTest, EnduranceRefillGivesARoundPer15000OverTheFullCount)
{
    StartState(0, 1, 0);  // main gun 40 rounds, reload 100
    MainRounds = 0;
    MainReload = 0;
    int frame = 0;
    while (MainRounds == 0 && frame < 1000) {
        // Reloading before refilling matters here: in frame 375 the reload step still sees an
        // empty mount, so the new round starts with a reload of 0.
        ReloadPlayerWeapons();
        RefillEndurance();
        frame++;
    }
    EXPECT_EQ(frame, 375);
    EXPECT_EQ(MainReload, 0);  // the refilled round still waits a whole reload
    for (int n = 0; n < 99; n++) {
        ReloadPlayerWeapons();
    }
    EXPECT_EQ(MainReload, 99);
    ReloadPlayerWeapons();
    EXPECT_EQ(MainReload, 100);

    // A full magazine loses what the accumulator gives.
    StartState(0, 1, 0);
    // 375 frames reach 15000 exactly. The accumulator is spent although the magazine stays at 40,
    // so no round is saved up for later.
    for (int n = 0; n < 375; n++) {
        RefillEndurance();
    }
    EXPECT_EQ(MainRounds, 40);
    EXPECT_EQ(MainRefill, 0);
}

// 15 frames collect 14985, just short of 15000, and 16 collect 15984. A gap of 15 is possible when
// the remainder, here 984, carries over to the next round.
TEST_F(PlayerRulesTest, A999RoundMountRefillsAfter15Or16Frames)
{
    StartState(0, 1, 10);  // 拷問冥帝: 999 rounds in every mount
    MainRounds = 0;
    std::vector<int> gaps;
    int last = 0;
    for (int frame = 1; frame <= 200; frame++) {
        int before = MainRounds;
        RefillEndurance();
        if (MainRounds != before) {
            gaps.push_back(frame - last);
            last = frame;
        }
    }
    // 200 frames collect 199800, enough for 13 rounds, so the gap checks cannot pass on an empty
    // list.
    ASSERT_GE(gaps.size(), 12u);
    for (int gap : gaps) {
        EXPECT_TRUE(gap == 15 || gap == 16) << gap;
    }
}

// 400 frames are more than the 375 that give a round in endurance mode.
TEST_F(PlayerRulesTest, NormalModeNeverRefills)
{
    MainRounds = 0;
    for (int n = 0; n < 400; n++) {
        RefillEndurance();
    }
    EXPECT_EQ(MainRounds, 0);
}

}  // namespace
}  // namespace battle_test
