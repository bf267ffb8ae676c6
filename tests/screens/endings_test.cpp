// The endings: their lengths in frames, their music in order, the two
// flashes and sounds of ending 2, the held and darkened pictures, the keys
// that change nothing, and the black frame after every ending.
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

enum { ENDING_DONE = 9 };

class Endings : public ::testing::Test {
protected:
    void SetUp() override { dir_.LinkData(); }

    headless::ChildResult Play(int index, std::function<void(int)> hook = nullptr, const testsupport::Typed& typed = {})
    {
        return testsupport::RunScreen(
            [index] {
                PlayEnding(index);
                testsupport::Probe("queued " + std::to_string(GetCharInput(0) & 0xFF));
                return static_cast<int>(ENDING_DONE);
            },
            typed, hook, 5000);
    }

    WorkFolder dir_;
};

bool AllBlack(const headless::Picture& picture)
{
    for (uint32_t pixel : picture.pixels) {
        if (pixel != 0) return false;
    }
    return !picture.pixels.empty();
}

std::vector<std::string> MusicOrder(const headless::ChildResult& result)
{
    std::vector<std::string> order;
    for (const headless::Event& event : result.log) {
        if (event.kind == "music-start") {
            size_t file = event.detail.find_last_of("/\\");
            order.push_back(std::to_string(event.frame) + " " + event.detail.substr(file + 1));
        } else if (event.kind == "music-stop") {
            order.push_back(std::to_string(event.frame) + " stop");
        }
    }
    return order;
}

TEST_F(Endings, LengthsMusicAndTheClosingBlackFrame)
{
    struct Case {
        int index;
        int frames;
        std::vector<std::string> music;
    };
    // Ending 1: 150 held, 64 darkening, 208 characters at 5 frames and 16
    // at 10, 600 frames of waits, the black frame.
    // Ending 2: 125 of music and silence, 256 flashes, 39 characters at 10,
    // 200 frames of waits, the black frame.
    // Ending 3: 150 + 64, 180 characters at 5 and 26 at 10, 650 frames of
    // waits, 64 of "THE END", 150 held, the black frame.
    const Case cases[] = {
        {0, 150 + 64 + 1040 + 160 + 600 + 1, {"0 01stking.dat|3"}},
        {1, 125 + 256 + 390 + 200 + 1, {"0 03endwar.dat|3", "100 stop", "125 22tortur.dat|3"}},
        {2, 150 + 64 + 900 + 260 + 650 + 64 + 150 + 1, {"0 03endwar.dat|3"}},
        {3, 1, {}},
        {-1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Keys change nothing and stay queued.
        headless::ChildResult result = Play(c.index, nullptr, {{30, 13}, {31, 'a'}});
        ASSERT_EQ(result.exitCode, ENDING_DONE);
        EXPECT_EQ(result.frames, c.frames);
        EXPECT_EQ(MusicOrder(result), c.music);
        EXPECT_TRUE(AllBlack(result.lastPresented));
        EXPECT_EQ(testsupport::ProbesOf(result, "queued "), std::vector<std::string>{c.frames > 31 ? "13" : "0"});
    }
}

TEST_F(Endings, InterludeFlashesWhiteTwiceWithItsSound)
{
    // (160, 20) lies outside the five copies of the boss.
    headless::ChildResult result = Play(1, [](int frame) {
        if (frame >= 125 && frame < 125 + 256 && kel::graphics::ReadPixel(SCREEN_BACK, 160, 20) == 0xFFFFFF) {
            testsupport::Probe("white " + std::to_string(frame - 125));
        }
    });
    EXPECT_EQ(testsupport::ProbesOf(result, "white "), (std::vector<std::string>{"64", "65", "192", "193"}));
    EXPECT_EQ(testsupport::FramesOf(testsupport::EventsOf(result, "sound", "SE24tort")),
              (std::vector<int>{125 + 64, 125 + 192}));
}

TEST_F(Endings, EpiloguesHoldThePictureThenDarkenIt)
{
    for (int index : {0, 2}) {
        SCOPED_TRACE(index);
        headless::ChildResult result = Play(index, [](int frame) {
            if (frame == 0 || frame == 149 || frame == 150 || frame == 151 || frame == 213) {
                testsupport::Probe("picture " + std::to_string(frame) + " " +
                                   std::to_string(testsupport::HashPixels(SCREEN_BACK, 0, 0, 320, 240)));
            }
        });
        std::vector<std::string> probes = testsupport::ProbesOf(result, "picture ");
        ASSERT_EQ(probes.size(), 5u);
        auto hash = [&](size_t i) { return probes[i].substr(probes[i].find(' ') + 1); };
        // Full brightness for 151 frames, the first darkening frame included.
        EXPECT_EQ(hash(0), hash(1));
        EXPECT_EQ(hash(1), hash(2));
        EXPECT_NE(hash(2), hash(3));
        // Still darkening at its 64th frame.
        EXPECT_NE(hash(3), hash(4));
    }
}

}  // namespace
