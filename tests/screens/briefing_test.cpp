// The briefing: the mode choice with its wrap-around, the refused endurance
// on a stage not yet cleared, the sounds, the returns, the grey label, the
// music and the queued Enter.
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

using testsupport::Typed;
using testsupport::WorkFolder;

enum { CHAR_RIGHT = 0x1C, CHAR_LEFT = 0x1D, CHAR_UP = 0x1E, CHAR_ENTER = 13 };

// The briefing's result and mode, as the child's exit code.
int Outcome(int result, int mode)
{
    return result * 10 + mode;
}

class Briefing : public ::testing::Test {
protected:
    void SetUp() override { dir_.LinkData(); }

    headless::ChildResult Run(int progress, int stage, const Typed& typed, std::function<void(int)> hook = nullptr)
    {
        Progress = progress;
        SelectedStage = stage;
        SelectedMode = MODE_CANCEL;  // a new showing starts on normal mode whatever came before
        return testsupport::RunScreen(
            [] {
                int cancelled = RunBriefing();
                testsupport::Probe("queued " + std::to_string(GetCharInput(0) & 0xFF));
                return Outcome(cancelled, SelectedMode);
            },
            typed, hook, 2000);
    }

    WorkFolder dir_;
};

struct ChoiceCase {
    const char* name;
    int progress;
    int stage;
    Typed typed;  // the choice loop empties the queue in frame 1
    int outcome;
    size_t cursorSounds;
    size_t refusals;
};

TEST_F(Briefing, ModeChoice)
{
    const ChoiceCase cases[] = {
        {"normal on a new game", 0, 0, {{2, CHAR_ENTER}}, Outcome(0, 0), 0, 0},
        {"endurance refused on a new game, then normal",
         0,
         0,
         {{2, CHAR_RIGHT}, {3, CHAR_ENTER}, {4, CHAR_LEFT}, {5, CHAR_ENTER}},
         Outcome(0, 0),
         2,
         1},
        {"endurance refused on the newest stage",
         3,
         3,
         {{2, CHAR_RIGHT}, {3, CHAR_ENTER}, {4, CHAR_RIGHT}, {5, CHAR_ENTER}},
         Outcome(1, 2),
         2,
         1},
        {"endurance on a cleared stage", 3, 2, {{2, CHAR_RIGHT}, {3, CHAR_ENTER}}, Outcome(0, 1), 1, 0},
        {"endurance everywhere after the campaign", 13, 12, {{2, CHAR_RIGHT}, {3, CHAR_ENTER}}, Outcome(0, 1), 1, 0},
        {"left from normal is cancel", 0, 0, {{2, CHAR_LEFT}, {3, CHAR_ENTER}}, Outcome(1, 2), 1, 0},
        {"right from cancel is normal", 0, 0, {{2, CHAR_LEFT}, {3, CHAR_RIGHT}, {4, CHAR_ENTER}}, Outcome(0, 0), 2, 0},
        {"other characters do nothing", 0, 0, {{2, CHAR_UP}, {3, 'z'}, {4, CHAR_ENTER}}, Outcome(0, 0), 0, 0},
        {"two keys in one frame act in two frames",
         0,
         0,
         {{2, CHAR_RIGHT}, {2, CHAR_RIGHT}, {3, CHAR_ENTER}},
         Outcome(1, 2),
         2,
         0},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        headless::ChildResult result = Run(c.progress, c.stage, c.typed);
        EXPECT_EQ(result.exitCode, c.outcome);
        EXPECT_EQ(testsupport::EventsOf(result, "sound", "SE01sele").size(), c.cursorSounds);
        EXPECT_EQ(testsupport::EventsOf(result, "sound", "SE04deny").size(), c.refusals);
        EXPECT_EQ(testsupport::EventsOf(result, "sound", "SE02entr").size(), 1u);
        // A refused Enter is taken out; the accepted one stays queued.
        EXPECT_EQ(testsupport::ProbesOf(result, "queued "), std::vector<std::string>{"13"});
    }
}

TEST_F(Briefing, PlaysItsMusicAndEndsWithOneBlackFrame)
{
    headless::ChildResult result = Run(0, 0, {{2, CHAR_ENTER}});
    auto music = testsupport::EventsOf(result, "music-start");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_NE(music[0].detail.find("02silenc.dat|3"), std::string::npos) << music[0].detail;
    // Frame 0 shows the texts and frame 1 empties the queue; the Enter typed
    // in frame 2 is seen in frame 3, which is the black frame.
    EXPECT_EQ(result.frames, 4);
    EXPECT_EQ(testsupport::FramesOf(testsupport::EventsOf(result, "sound", "SE02entr")), std::vector<int>{3});
    for (int y = 0; y < 240; y += 5) {
        for (int x = 0; x < 320; x += 5) ASSERT_EQ(result.lastPresented.At(x, y), 0u) << x << "," << y;
    }
}

TEST_F(Briefing, EnduranceLabelIsGreyUntilTheStageIsCleared)
{
    auto hook = [](int frame) {
        if (frame == 1) {
            bool white = testsupport::HasColour(96, 210, 156, 222, 0xFFFFFF);
            bool grey = testsupport::HasColour(96, 210, 156, 222, 0x7F7F7F);
            testsupport::Probe(std::string("label ") + (white ? "white" : "") + (grey ? "grey" : ""));
            // The story is printed from text line 2, left to right from x 0.
            testsupport::Probe(std::string("story ") +
                               (testsupport::HasColour(0, 34, 320, 46, 0xFFFFFF) ? "shown" : "none"));
        }
    };
    headless::ChildResult open = Run(4, 3, {{3, CHAR_ENTER}}, hook);
    EXPECT_EQ(testsupport::ProbesOf(open, "label "), std::vector<std::string>{"white"});
    EXPECT_EQ(testsupport::ProbesOf(open, "story "), std::vector<std::string>{"shown"});
    headless::ChildResult closed = Run(3, 3, {{3, CHAR_ENTER}}, hook);
    EXPECT_EQ(testsupport::ProbesOf(closed, "label "), std::vector<std::string>{"grey"});
}

}  // namespace
