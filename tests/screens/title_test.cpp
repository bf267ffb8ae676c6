// The title: the lengths of the cards, the logo intro and the start of the
// wait, with and without skips; the music; the Enter that ends it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics/screens.h"
#include "platform/platform.h"
#include "screens/screens.h"
#include "tests/support/game_log.h"
#include "tests/support/game_start.h"
#include "tests/support/pixels.h"
#include "tests/support/work_folder.h"

namespace {

using testsupport::WorkFolder;

enum { TITLE_RETURNED = 7 };

struct TitleRun {
    headless::ChildResult result;
    std::vector<uint64_t> bottomBand;  // by frame: the strip of the credit lines
};

// Runs the title with the characters typed at the given frames, hashing the
// strip of the credit lines at every frame end.
TitleRun RunTitleWith(const testsupport::Typed& typed)
{
    TitleRun run;
    run.result = testsupport::RunScreen(
        [] {
            RunTitle();
            return static_cast<int>(TITLE_RETURNED);
        },
        typed,
        [](int frame) {
            testsupport::Probe("band " + std::to_string(frame) + " " +
                               std::to_string(testsupport::HashPixels(SCREEN_BACK, 0, 190, 320, 230)));
        },
        3000);
    for (const std::string& probe : testsupport::ProbesOf(run.result, "band ")) {
        run.bottomBand.push_back(std::stoull(probe.substr(probe.find(' ') + 1)));
    }
    return run;
}

// The first frame of the wait: from it on the strip of the credit lines
// never changes, while the intro frame before it showed only the picture.
int WaitStart(const TitleRun& run)
{
    int last = static_cast<int>(run.bottomBand.size()) - 1;
    int first = last;
    while (first > 0 && run.bottomBand[first - 1] == run.bottomBand[last]) first--;
    return first;
}

class Title : public ::testing::Test {
protected:
    void SetUp() override { dir_.LinkData(); }
    WorkFolder dir_;
};

struct SkipCase {
    const char* name;
    std::vector<std::pair<int, int>> typed;
    int waitStart;
};

TEST_F(Title, CardsIntroAndWaitLastTheirFrames)
{
    const SkipCase cases[] = {
        // 180 + 180 + 32 frames.
        {"no key", {}, 392},
        // Seen on card frame 21, drawn as frame 164: card 1 lasts 21 + 16.
        {"Enter in card 1", {{20, 13}}, 37 + 180 + 32},
        // Kept until frame 16, which is drawn as frame 164.
        {"Enter in the fade-in", {{3, 13}}, 32 + 180 + 32},
        // One character a frame: the skip comes a frame later.
        {"another character first", {{3, 'x'}, {3, 13}}, 33 + 180 + 32},
        // Card 2 begins at 37 and is skipped on its frame 64: 64 + 16 frames.
        {"Enter in both cards", {{20, 13}, {100, 13}}, 37 + 80 + 32},
        // The fade-out takes no character; the next card empties the queue.
        {"Enter in the fade-out", {{170, 13}}, 392},
        // The intro takes none; the wait empties the queue.
        {"Enter in the intro", {{370, 13}}, 392},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int, int>> typed = c.typed;
        typed.push_back({c.waitStart + 5, 13});
        TitleRun run = RunTitleWith(typed);
        ASSERT_EQ(run.result.exitCode, TITLE_RETURNED);
        // The Enter of the wait is seen on the next frame, which ends no frame.
        EXPECT_EQ(run.result.frames, c.waitStart + 6);
        EXPECT_EQ(WaitStart(run), c.waitStart);
    }
}

TEST_F(Title, TheWaitTakesOnlyWhatIsTypedAfterItBegins)
{
    // The wait begins in frame 392 by emptying the queue: what was typed up
    // to then is gone, what comes later ends the title a frame after.
    TitleRun early = RunTitleWith({{392, 13}, {450, 13}});
    EXPECT_EQ(early.result.frames, 451);
    TitleRun first = RunTitleWith({{393, 13}});
    EXPECT_EQ(first.result.frames, 394);
}

TEST_F(Title, PlaysTheMapMusicAndTakesTheEnter)
{
    headless::ChildResult result = testsupport::RunScreen(
        [] {
            RunTitle();
            testsupport::Probe(std::string("queued ") + std::to_string(GetCharInput(0) & 0xFF));
            return static_cast<int>(TITLE_RETURNED);
        },
        {{400, 13}});
    ASSERT_EQ(result.exitCode, TITLE_RETURNED);
    auto music = testsupport::EventsOf(result, "music-start");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_NE(music[0].detail.find("01stking.dat|3"), std::string::npos) << music[0].detail;
    EXPECT_EQ(music[0].frame, 0);
    EXPECT_TRUE(testsupport::EventsOf(result, "music-stop").empty());
    EXPECT_EQ(testsupport::ProbesOf(result, "queued "), std::vector<std::string>{"0"});
}

}  // namespace
