// Whole battles through RunBattle with scripted keys and characters: the
// intro, the pause, the ways out, the result box and the records.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <functional>
#include <string>

#include "battle/battle.h"
#include "battle/battle_result.h"
#include "battle/battle_steps.h"
#include "data/game_data.h"
#include "data/selection.h"
#include "frame/frame.h"
#include "frame/typed_chars.h"
#include "platform/backend/headless/headless.h"
#include "platform/graphics/screens.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "tests/battle/battle_fixture.h"

namespace battle_test {
namespace {

using ::testing::ElementsAre;

// Counted from the start of RunBattle, frames 0 to 127 are the intro, and battle frame 0 is first
// seen in frame 128.
constexpr int kIntroFrames = 128;
// Far above the longest battle here, which runs out of time after 4995 battle frames, so reaching
// it means a battle that hangs.
constexpr int kRunaway = 30000;

// The result box's inside, as presented.
struct ResultBox {
    // Set with the first frame that shows the box; later frames leave the captured pixels alone.
    bool seen = false;
    std::vector<uint32_t> pixels;
};

// The colour of a captured pixel, whatever the unused top byte holds.
uint32_t Rgb(const headless::Picture& picture, int x, int y)
{
    return picture.At(x, y) & 0xFFFFFF;
}

// Compares red, green and blue one by one and ignores the top byte. 0xFEFE00 and 0xFFFF00 differ
// by 1 in two channels and pass with a tolerance of 2.
bool NearColour(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift = 0; shift < 24; shift += 8) {
        int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (abs(d) > tolerance) {
            return false;
        }
    }
    return true;
}

// The white frame of the result box around its black inside.
bool ShowsResultBox(const headless::Picture& shown)
{
    // The width is tested first, so no pixel is read from a picture of another size. The white
    // corners lie at 17 and 302 across and 17 and 94 down, with black just outside and inside.
    return shown.width == 320 && Rgb(shown, 16, 16) == 0 && Rgb(shown, 303, 95) == 0 &&
           Rgb(shown, 17, 17) == 0xFFFFFF && Rgb(shown, 302, 94) == 0xFFFFFF && Rgb(shown, 17, 94) == 0xFFFFFF &&
           Rgb(shown, 302, 17) == 0xFFFFFF && Rgb(shown, 18, 18) == 0;
}

// Leaves out the white frame: 76 rows of 284 pixels, 21584 in all. Captured and expected boxes
// both pass through here, so their pixels come in the same order.
std::vector<uint32_t> InsideOf(const headless::Picture& picture)
{
    std::vector<uint32_t> pixels;
    for (int y = 18; y < 94; y++) {
        for (int x = 18; x < 302; x++) {
            pixels.push_back(Rgb(picture, x, y));
        }
    }
    return pixels;
}

class BattleFlowTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        ResetSaveData();
        // With the records at zero, a test finds in them only what it presets or what its own
        // battles write.
        memset(BestTime, 0, sizeof BestTime);
        memset(BestScore, 0, sizeof BestScore);
        Progress = 0;
    }

    // Runs a battle; onBattleFrame(b) is called after battle frame b was
    // drawn (while the battle loop runs). The result box is captured.
    int Run(int stage, int mode, int tank, std::function<void(int)> onBattleFrame = nullptr)
    {
        SelectedStage = stage;
        SelectedMode = mode;
        inBattle_ = false;
        // One below the first frame, so that counting up before use numbers the first battle frame
        // 0.
        lastBattleFrame_ = -1;
        box_ = ResultBox{};
        // The frame number runs on from battle to battle within a test, so the hook counts from
        // here.
        const int start = headless::FrameNumber();
        headless::SetFrameHook([this, onBattleFrame, start](int frame) {
            frame -= start;
            if (frame > kRunaway) {
                fprintf(stderr, "battle did not end\n");
                abort();
            }
            const headless::Picture& shown = headless::LastPresented();
            // The box is looked for only after the intro, and once. The picture is copied at once
            // because later frames replace the last presented one.
            if (!box_.seen && frame > kIntroFrames && ShowsResultBox(shown)) {
                box_.seen = true;
                box_.pixels = InsideOf(shown);
            }
            if (frame == kIntroFrames - 1) {
                inBattle_ = true;  // the next key read ends battle frame 0
                return;
            }
            // inBattle_ stays true after the battle has ended, so the script is also called while
            // the result box is shown. Scripts therefore act on a chosen frame or keep their own
            // state.
            if (inBattle_ && onBattleFrame) {
                onBattleFrame(BattleFrame);
            }
        });
        // Events from an earlier battle of the same test are left out of the log helpers.
        ClearLog();
        int ending = RunBattle(tank);
        // The hook holds this fixture and the script, so it must not outlast the run.
        headless::SetFrameHook(nullptr);
        return ending;
    }

    // The result box the outcome should show, drawn by hand.
    static std::vector<uint32_t> Expected(const char* centred, bool defeat, const char* weapon)
    {
        // Uses the game's own text drawing on the back screen and so overwrites it; call it only
        // after Run has returned. The centred line and the weapon line share the row at y 50, and
        // no case asks for both.
        unsigned int white = GetColorValue(255, 255, 255);
        DrawBox(0, 0, 320, 240, GetColorValue(0, 0, 0), 1);
        if (centred) {
            DrawString(136, 50, centred, white, 0);
        }
        if (defeat) {
            DrawString(34, 34, DefeatSentence, white, 0);
        }
        if (weapon) {
            DrawFormatString(34, 50, GetColorValue(128, 128, 128), "＃とどめに受けた技：%s", weapon);
        }
        headless::Picture picture;
        picture.width = 320;
        picture.height = 240;
        for (int y = 0; y < 240; y++) {
            for (int x = 0; x < 320; x++) {
                picture.pixels.push_back(kel::graphics::ReadPixel(SCREEN_BACK, x, y));
            }
        }
        return InsideOf(picture);
    }

    // An enemy bullet sitting on the tank, strong enough to destroy it.
    static void PutKillerShot()
    {
        // Speed 0 keeps the shot where the tank stands at the time of the call, and 9999 is far
        // more than the 200 HP of tank 0.
        PutShot(0, 2, SIDE_ENEMY, 9999, 0, PlayerX + 50, 1900);  // 徹甲弾(小)
    }

    bool inBattle_ = false;
    // Counts battle frames without the wrap of BattleFrame. Run resets it, and the time-out test
    // counts it up in its script.
    int lastBattleFrame_ = -1;
    ResultBox box_;
};

// Sets its own hook instead of using Run, because it looks at the intro frames, which Run keeps
// from its script. Enter and the self-destruct typed at frames 10 and 20 must have no effect,
// while the key held since frame 100 moves the tank from 1470 to 1480 in battle frame 0.
TEST_F(BattleFlowTest, TheIntroFadesInDiscardsTypedCharactersAndHeldKeysActAtOnce)
{
    headless::TypeChar(10, CHAR_ENTER);
    headless::TypeChar(20, CHAR_SELF_DESTRUCT);
    headless::PressKey(100, KEY_RIGHT);
    uint32_t firstIntro = 1, lastIntro = 0;
    int startX = 0, firstX = 0, firstTime = 0, firstHp = 0;
    headless::SetFrameHook(nullptr);
    SelectedStage = 0;
    SelectedMode = 0;
    headless::SetFrameHook([&](int frame) {
        if (frame > kRunaway) abort();
        const headless::Picture& shown = headless::LastPresented();
        if (frame == 0) firstIntro = Rgb(shown, 10, 234);  // the HP gauge under the black box
        if (frame == kIntroFrames - 1) {
            lastIntro = Rgb(shown, 10, 234);
            startX = PlayerX;
        }
        if (frame == kIntroFrames) {
            firstX = PlayerX;
            firstTime = TimeLeft;
            firstHp = PlayerHp;
            // Typed for frame 129, in which battle frame 1 is drawn, so battle frame 2 is the one
            // that reads it.
            headless::TypeChar(frame + 1, CHAR_SELF_DESTRUCT);
        }
    });
    ClearLog();
    EXPECT_EQ(RunBattle(0), 0);
    headless::SetFrameHook(nullptr);

    EXPECT_EQ(firstIntro, 0x000000u);
    // Black at alpha 1 leaves 255 x 254 / 255 = 254, or 0xFE, in the two bright channels.
    EXPECT_TRUE(NearColour(lastIntro, 0xFEFE00, 2)) << std::hex << lastIntro;  // alpha 1 over yellow
    EXPECT_EQ(startX, 1470);
    EXPECT_EQ(firstX, 1480);
    EXPECT_EQ(firstTime, 1999);
    EXPECT_EQ(firstHp, 200);
    // Intro, battle frames 0 and 1, the self-destruct frame 2 and 30 more
    // drawn frames (257 to 287), then 50 + 150 + 1.
    EXPECT_EQ(headless::FrameNumber(), kIntroFrames + 33 + 50 + 150 + 1);
    EXPECT_THAT(AudioEvents(), ElementsAre("music-start", "music-stop", "sound 07"));
    std::vector<headless::Event> music = headless::LogOf("music-start");
    ASSERT_FALSE(music.empty());
    EXPECT_NE(music.back().detail.find("11brown.dat|3"), std::string::npos) << music.back().detail;
    // The last frame is black.
    EXPECT_EQ(Rgb(headless::LastPresented(), 160, 120), 0u);
    EXPECT_EQ(Rgb(headless::LastPresented(), 10, 234), 0u);
}

TEST_F(BattleFlowTest, OutcomesAndRecords)
{
    struct Case {
        const char* name;
        int mode;
        std::function<void(int)> script;
        const char* centred;
        bool defeat;
        const char* weapon;
        int progress, bestTime, bestScore;  // -1: unchanged from the preset
    };
    // Wraps an action so that it happens only in battle frame `when`; it takes effect in the frame
    // after, since the hook runs once the frame is drawn.
    auto at = [](int when, std::function<void()> what) {
        return [when, what](int b) {
            if (b == when) what();
        };
    };
    const Case cases[] = {
        {"quota clear, tank intact", 0, at(3, [] { Score = 0; }), "YOU WIN!", false, nullptr, 1, -2, -1},
        {"quota clear while the tank is dying", 0,
         at(3,
            [] {
                // Score 0 meets the quota in mode 0, but a tank destroyed at the same time still
                // makes it a defeat, without a record or progress.
                Score = 0;
                PutKillerShot();
            }),
         nullptr, true, "徹甲弾(小)", 0, -1, -1},
        {"quota clear with the time run out", 0,
         at(3,
            [] {
                // The time limit also goes before the quota: the last tick runs out, so the clear
                // does not count.
                Score = 0;
                TimeLeft = 1;
                PutEnemy(0, 0, 1000, DIR_RIGHT);
            }),
         "TIME UP!", false, nullptr, 0, -1, -1},
        {"a shot", 0, at(3, [] { PutKillerShot(); }), nullptr, true, "徹甲弾(小)", 0, -1, -1},
        {"a shot with too little time left", 0,
         at(3,
            [] {
                // A destroyed tank takes about 30 frames to go, and a tick lasts five. Three ticks
                // are over within 15 frames, so the time-up replaces the defeat and its weapon
                // line.
                PutKillerShot();
                TimeLeft = 3;
            }),
         "TIME UP!", false, nullptr, 0, -1, -1},
        {"self-destruct", 0, at(3, [] { headless::TypeChar(headless::FrameNumber(), '0'); }), nullptr, true, nullptr, 0,
         -1, -1},
        {"time-up", 0, at(3, [] { TimeLeft = 2; }), "TIME UP!", false, nullptr, 0, -1, -1},
        {"endurance", 1,
         at(3,
            [] {
                // In mode 1 the score itself is the record: 777 beats the preset 500, and the
                // self-destruct ends the game without a defeat.
                Score = 777;
                headless::TypeChar(headless::FrameNumber(), '0');
            }),
         "GAME END", false, nullptr, 0, -1, 777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, as a case before it may have changed them.
        Progress = 0;
        BestTime[0][0] = 5;
        BestScore[0][0] = 500;
        int ending = Run(0, c.mode, 0, c.script);
        EXPECT_EQ(ending, 0);
        // Stops here when no box was captured, since the comparison below would then only report
        // an empty picture.
        ASSERT_TRUE(box_.seen);
        EXPECT_TRUE(box_.pixels == Expected(c.centred, c.defeat, c.weapon));
        EXPECT_EQ(Progress, c.progress);
        // -2 stands for the ticks left at the end of this battle, which the table cannot know
        // beforehand.
        EXPECT_EQ(BestTime[0][0], c.bestTime == -2 ? TimeLeft : 5);
        EXPECT_EQ(BestScore[0][0], c.bestScore == -1 ? 500 : c.bestScore);
    }
}

TEST_F(BattleFlowTest, RecordsChangeOnlyForTheBetter)
{
    auto clearAt3 = [](int b) {
        if (b == 3) Score = 0;
    };
    // More ticks left is better, and 3000 is more than the 2000 that stage 0 allows, so no clear
    // can beat it. The entry of the next tank must stay at 0.
    BestTime[0][0] = 3000;
    Run(0, 0, 0, clearAt3);
    EXPECT_EQ(BestTime[0][0], 3000);
    EXPECT_EQ(BestTime[0][1], 0);

    auto endAt3 = [](int b) {
        if (b == 3) {
            Score = 500;
            headless::TypeChar(headless::FrameNumber(), '0');
        }
    };
    // One point above the score of 500 reached below, the closest record that must survive.
    BestScore[0][0] = 501;
    Run(0, 1, 0, endAt3);
    EXPECT_EQ(BestScore[0][0], 501);
}

TEST_F(BattleFlowTest, EndingsComeOnlyWithTheFirstWinOfTheirStage)
{
    struct Case {
        int stage, progressBefore, ending, progressAfter;
    };
    // A win is the first when Progress equals the stage. Stage 9 gives ending 1 and moves Progress
    // to 10, but with Progress already at 12 it gives none and leaves 12. Stage 4 moves Progress
    // on and has no ending.
    const Case cases[] = {
        {9, 9, 1, 10}, {11, 11, 2, 12}, {12, 12, 3, 13}, {9, 12, 0, 12}, {4, 4, 0, 5},
    };
    for (const Case& c : cases) {
        Progress = c.progressBefore;
        int ending = Run(c.stage, 0, 0, [](int b) {
            if (b == 3) Score = 0;
        });
        EXPECT_EQ(ending, c.ending) << "stage " << c.stage;
        EXPECT_EQ(Progress, c.progressAfter) << "stage " << c.stage;
        EXPECT_EQ(BestTime[c.stage][0], TimeLeft) << "stage " << c.stage;
    }
}

TEST_F(BattleFlowTest, PauseFreezesTheBattleAndDropsWhatIsTypedDuringIt)
{
    // Both keys stay held, so without the pause the tank's place, its reload or the shot would
    // change between samples.
    headless::PressKey(0, KEY_RIGHT);
    headless::PressKey(0, KEY_Z);
    struct Frozen {
        int time, frame, x, reload, shotY;
    };
    std::vector<Frozen> during;
    int pauseStart = -1, pauseEnd = -1;
    uint32_t pausedGauge = 0;
    int hpAfter = 0, numbersAfter = -1;
    int framesAfterPause = 0;
    Run(0, 0, 0, [&](int b) {
        int frame = headless::FrameNumber();
        if (b == 40 && pauseStart < 0) {
            // Two Enters open one pause; it then waits for a fresh one.
            headless::TypeChar(frame, CHAR_ENTER);
            headless::TypeChar(frame, CHAR_ENTER);
            pauseStart = frame;
        }
        // Sampling starts two frames after the Enters, when the pause is on screen, and includes
        // the frame that types the closing Enter. That is offsets 2 to 40, or 39 samples, of which
        // the check below asks for 35.
        if (pauseStart >= 0 && pauseEnd < 0 && frame > pauseStart + 1) {
            during.push_back({TimeLeft, BattleFrame, PlayerX, MainReload, ShotPool[0].Y});
            pausedGauge = Rgb(headless::LastPresented(), 10, 234);
            if (frame == pauseStart + 20) {
                // Typed in the middle of the pause. If either were kept, the tank's HP or the
                // number display would have changed five frames after it.
                headless::TypeChar(frame, CHAR_SELF_DESTRUCT);
                headless::TypeChar(frame, CHAR_HP_NUMBERS);
            }
            if (frame == pauseStart + 40) {
                headless::TypeChar(frame, CHAR_ENTER);
                pauseEnd = frame;
            }
        } else if (pauseEnd >= 0) {
            framesAfterPause++;
            if (framesAfterPause == 5) {
                hpAfter = PlayerHp;
                numbersAfter = ShowHpNumbers;
                // Typed again outside the pause, where it works, so that the battle ends and Run
                // returns.
                headless::TypeChar(frame, CHAR_SELF_DESTRUCT);
            }
        }
    });
    ASSERT_GE(during.size(), 35u);
    for (const Frozen& f : during) {
        EXPECT_EQ(f.time, during[0].time);
        // The Enter typed after frame 40 is read in frame 41, where the counter then stands still.
        EXPECT_EQ(f.frame, 41);
        EXPECT_EQ(f.x, during[0].x);
        EXPECT_EQ(f.reload, during[0].reload);
        EXPECT_EQ(f.shotY, during[0].shotY);
    }
    // One darkening halves 0xFFFF00 to about 0x808000; darkening again in each paused frame would
    // give 0x404000 and less.
    EXPECT_TRUE(NearColour(pausedGauge, 0x808000, 3)) << std::hex << pausedGauge;  // darkened once
    EXPECT_EQ(hpAfter, 200);
    EXPECT_EQ(numbersAfter, 0);
    ASSERT_TRUE(box_.seen);
    EXPECT_TRUE(box_.pixels == Expected(nullptr, true, nullptr));
}

TEST_F(BattleFlowTest, TimeRunsOutInFrameFiveTimesTheLimitLessOne)
{
    // Stage 2 allows 1000 ticks; the hook keeps the tank alive meanwhile.
    int downFrame = -1;
    int frameAfterWrap = -1;
    int ending = Run(2, 0, 10, [&](int b) {
        if (PlayerDown == 0) {
            // Refilled after each frame, so that enemy fire cannot end the battle before the time
            // does.
            PlayerHp = TankTable[10].Hp;
        } else if (downFrame < 0) {
            // Counted up before use, so it holds the number of the frame just drawn. Later calls
            // skip this branch and keep the first value.
            downFrame = ++lastBattleFrame_;
            return;
        }
        lastBattleFrame_++;
        if (lastBattleFrame_ == 1600) frameAfterWrap = b;
    });
    EXPECT_EQ(ending, 0);
    // The first tick goes in battle frame 0 and then one in every fifth frame, so the 1000th goes
    // in frame 5 x 999 = 4995.
    EXPECT_EQ(downFrame, 5 * (1000 - 1));
    EXPECT_EQ(frameAfterWrap, 0);
    ASSERT_TRUE(box_.seen);
    EXPECT_TRUE(box_.pixels == Expected("TIME UP!", false, nullptr));
}

TEST_F(BattleFlowTest, TheDefeatSentenceIsOneLineThatFitsTheBox)
{
    const char* text = DefeatSentence;
    ASSERT_EQ(strncmp(text, "dizovadは", strlen("dizovadは")), 0);
    int fullWidth = 0;
    // Starts after the seven one-byte letters. From there each character must be a two-byte one,
    // so a line break or a half-width character stops the test.
    size_t i = 7;
    while (text[i] != '\0') {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        ASSERT_TRUE((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) << i;
        fullWidth++;
        i += 2;
    }
    EXPECT_EQ(fullWidth, 17);
    // At 6 pixels a byte, 7 + 17 x 2 = 41 bytes from x 34 end at 280, left of the frame at 302.
    EXPECT_LE(34 + 6 * static_cast<int>(strlen(text)), 302);
}

}  // namespace
}  // namespace battle_test
