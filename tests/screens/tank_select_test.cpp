// The tank selection: the tanks offered by progress, the cursor and the
// tank changes with their sounds, the bars and grey lines of the tanks
// without a special weapon or without armour, the records' colours by mode,
// the strips it never draws, and the sortie.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/selection.h"
#include "platform/graphics/screens.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "screens/screens.h"
#include "tests/support/game_log.h"
#include "tests/support/game_start.h"
#include "tests/support/pixels.h"
#include "tests/support/work_folder.h"

namespace {

using testsupport::HasColour;
using testsupport::Typed;
using testsupport::WorkFolder;

enum { CHAR_RIGHT = 0x1C, CHAR_LEFT = 0x1D, CHAR_DOWN = 0x1F, CHAR_ENTER = 13 };

const uint32_t White = 0xFFFFFF;
const uint32_t Grey = 0x7F7F7F;
const uint32_t DarkGreen = 0x003F00;
const uint32_t DarkGrey = 0x3F3F3F;

class TankSelect : public ::testing::Test {
protected:
    void SetUp() override { dir_.LinkData(); }

    // The screen runs from frame 0; characters typed from frame 1 are seen a
    // frame later. The back screen is white before it, to show what it
    // leaves undrawn.
    headless::ChildResult Run(int progress, int mode, const Typed& typed, std::function<void(int)> hook = nullptr)
    {
        Progress = progress;
        SelectedStage = 0;
        SelectedMode = mode;
        return testsupport::RunScreen(
            [] {
                DrawBox(0, 0, 320, 240, GetColorValue(255, 255, 255), 1);
                int tank = RunTankSelect();
                testsupport::Probe("queued " + std::to_string(GetCharInput(0) & 0xFF));
                return tank;
            },
            typed, hook, 2000);
    }

    WorkFolder dir_;
};

TEST_F(TankSelect, OffersTanksByProgress)
{
    const std::pair<int, int> cases[] = {
        {0, 2}, {2, 2}, {3, 4}, {5, 4}, {6, 6}, {7, 6}, {8, 8}, {11, 8}, {12, 10}, {13, 13},
    };
    for (auto [progress, offered] : cases) {
        SCOPED_TRACE(progress);
        // "Previous" on the first tank shows the last one offered; Left moves
        // the cursor from "previous" round to the sortie.
        headless::ChildResult result = Run(progress, MODE_NORMAL, {{1, CHAR_ENTER}, {2, CHAR_LEFT}, {3, CHAR_ENTER}});
        EXPECT_EQ(result.exitCode, offered - 1);
        EXPECT_EQ(testsupport::EventsOf(result, "sound", "SE02entr").size(), 1u);
        EXPECT_EQ(testsupport::EventsOf(result, "sound", "SE01sele").size(), 1u);
    }
}

TEST_F(TankSelect, NextWrapsAndTheCursorWrapsBothWays)
{
    // Right to "next", three times next over two tanks, Right to the sortie,
    // Right round to "previous", Left back to the sortie; Down does nothing.
    headless::ChildResult result = Run(0, MODE_NORMAL,
                                       {{1, CHAR_RIGHT},
                                        {2, CHAR_ENTER},
                                        {3, CHAR_ENTER},
                                        {4, CHAR_ENTER},
                                        {5, CHAR_RIGHT},
                                        {6, CHAR_RIGHT},
                                        {7, CHAR_LEFT},
                                        {8, CHAR_DOWN},
                                        {9, CHAR_ENTER}});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(testsupport::EventsOf(result, "sound", "SE01sele").size(), 4u);
    EXPECT_EQ(testsupport::EventsOf(result, "sound", "SE02entr").size(), 3u);
}

TEST_F(TankSelect, SortieSoundsPresentsOneBlackFrameAndLeavesTheEnterQueued)
{
    headless::ChildResult result = Run(0, MODE_NORMAL, {{1, CHAR_LEFT}, {2, CHAR_ENTER}});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.frames, 4);
    EXPECT_EQ(testsupport::FramesOf(testsupport::EventsOf(result, "sound", "SE03ding")), std::vector<int>{3});
    EXPECT_EQ(testsupport::ProbesOf(result, "queued "), std::vector<std::string>{"13"});
    for (int y = 0; y < 240; y += 5) {
        for (int x = 0; x < 320; x += 5) ASSERT_EQ(result.lastPresented.At(x, y), 0u) << x << "," << y;
    }
}

// What a frame shows of the lines and bars that depend on the tank.
std::string Look()
{
    std::string look;
    auto at = [](int x, int y) { return kel::graphics::ReadPixel(SCREEN_BACK, x, y); };
    auto colours = [](int x1, int y1, int x2, int y2) {
        return std::string(HasColour(x1, y1, x2, y2, White) ? "W" : "") + (HasColour(x1, y1, x2, y2, Grey) ? "G" : "");
    };
    look += "special " + colours(0, 162, 120, 174) + " line " + colours(126, 162, 320, 174) + " power " +
            colours(0, 178, 50, 190);
    look += at(56, 184) == DarkGrey ? " no-special-bar" : " special-bar";
    look += at(56, 72) == DarkGreen ? " no-armour-bar" : " armour-bar";
    look += " time " + colours(174, 34, 234, 46) + " score " + colours(246, 34, 318, 46);
    look += at(10, 200) == White && at(10, 230) == White ? " strips-kept" : " strips-drawn";
    return look;
}

TEST_F(TankSelect, LinesAndBarsFollowTheTankAndTheMode)
{
    struct Case {
        const char* name;
        int progress;
        int mode;
        Typed typed;
        const char* look;  // at frame 3
    };
    const Case cases[] = {
        {"tank 1, normal",
         0,
         MODE_NORMAL,
         {},
         "special W line W power W special-bar armour-bar time W score G strips-kept"},
        {"tank 1, endurance",
         0,
         MODE_ENDURANCE,
         {},
         "special W line W power W special-bar armour-bar time G score W strips-kept"},
        // Tank 4 (index 3) has no special weapon.
        {"tank 4",
         3,
         MODE_NORMAL,
         {{1, CHAR_ENTER}},
         "special G line G power G no-special-bar armour-bar time W score G strips-kept"},
        // Tank 13 (index 12) has no armour.
        {"tank 13",
         13,
         MODE_NORMAL,
         {{1, CHAR_ENTER}},
         "special W line W power W special-bar no-armour-bar time W score G strips-kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Typed typed = c.typed;
        typed.push_back({4, CHAR_LEFT});
        typed.push_back({5, CHAR_ENTER});
        headless::ChildResult result = Run(c.progress, c.mode, typed, [](int frame) {
            if (frame == 3) testsupport::Probe("look " + Look());
        });
        EXPECT_EQ(testsupport::ProbesOf(result, "look "), std::vector<std::string>{c.look});
    }
}

TEST_F(TankSelect, BarsAreScaledByTheGreatestValuesAndPulse)
{
    // Tank 1: HP 200 of the greatest 500 reaches x 54 + 200 * 264 / 500.
    headless::ChildResult result = Run(0, MODE_NORMAL, {{20, CHAR_LEFT}, {21, CHAR_ENTER}}, [](int frame) {
        if (frame == 0 || frame == 2 || frame == 8 || frame == 15) {
            testsupport::Probe("bar " + std::to_string(frame) + " " +
                               std::to_string(kel::graphics::ReadPixel(SCREEN_BACK, 158, 56)) + " " +
                               std::to_string(kel::graphics::ReadPixel(SCREEN_BACK, 159, 56)));
        }
    });
    auto bar = [](int frame, uint32_t q) {
        return std::to_string(frame) + " " + std::to_string(0xFF0000u | (q << 8) | q) + " " + std::to_string(DarkGreen);
    };
    EXPECT_EQ(testsupport::ProbesOf(result, "bar "),
              (std::vector<std::string>{bar(0, 31), bar(2, 95), bar(8, 255), bar(15, 31)}));
}

}  // namespace
