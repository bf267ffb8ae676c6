// The map screen: the listed stages and the wrap-around of the cursor by
// progress, the icon kinds it writes, the pulsing cursor and icon, the music
// flag, and how it ends.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/assets.h"
#include "data/game_data.h"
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

enum { CHAR_RIGHT = 0x1C, CHAR_UP = 0x1E, CHAR_DOWN = 0x1F, CHAR_ENTER = 13 };

// Every constant table but the stages, byte for byte.
std::vector<char> OtherTablesBytes()
{
    std::vector<char> bytes;
    auto keep = [&bytes](const auto& table) {
        const char* at = reinterpret_cast<const char*>(&table);
        bytes.insert(bytes.end(), at, at + sizeof table);
    };
    keep(TankTable);
    keep(PlayerWeaponTable);
    keep(EnemyWeaponTable);
    keep(EnemyTable);
    keep(MusicTable);
    keep(SoundTable);
    return bytes;
}

class MapScreen : public ::testing::Test {
protected:
    void SetUp() override { dir_.LinkData(); }

    // Runs the map with the given progress and cursor and the characters
    // typed, then Enter one frame after the last; reports the cursor after
    // every frame, and the icon kinds and the queue after the screen.
    headless::ChildResult Run(int progress, int stage, const Typed& typed, int playMusic = 1,
                              std::function<void(int)> hook = nullptr)
    {
        Progress = progress;
        SelectedStage = stage;
        Typed withEnter = typed;
        int last = 0;
        for (auto [frame, code] : typed) last = std::max(last, frame);
        withEnter.push_back({last + 1, CHAR_ENTER});
        return testsupport::RunScreen(
            [playMusic] {
                RunMapScreen(playMusic);
                std::string kinds;
                for (int i = 0; i < STAGE_COUNT; i++) kinds += std::to_string(StageTable[i].IconKind);
                testsupport::Probe("kinds " + kinds);
                testsupport::Probe("queued " + std::to_string(GetCharInput(0) & 0xFF));
                return SelectedStage;
            },
            withEnter,
            [hook](int frame) {
                testsupport::Probe("stage " + std::to_string(frame) + " " + std::to_string(SelectedStage));
                if (hook) hook(frame);
            });
    }

    WorkFolder dir_;
};

struct CursorCase {
    const char* name;
    int progress;
    int stage;
    Typed typed;
    int chosen;
};

TEST_F(MapScreen, CursorWrapsWithinTheListedStages)
{
    const CursorCase cases[] = {
        {"only stage 1 listed: down", 0, 0, {{1, CHAR_DOWN}}, 0},
        {"only stage 1 listed: up", 0, 0, {{1, CHAR_UP}}, 0},
        {"down from the newest stage", 5, 5, {{1, CHAR_DOWN}}, 0},
        {"up from stage 1", 5, 0, {{1, CHAR_UP}}, 5},
        {"progress 12 lists all", 12, 12, {{1, CHAR_DOWN}}, 0},
        {"progress 13 lists all", 13, 0, {{1, CHAR_UP}}, 12},
        {"starts where it was left", 7, 4, {{1, CHAR_DOWN}, {3, CHAR_DOWN}}, 6},
        {"other characters do nothing", 7, 4, {{1, 'a'}, {2, CHAR_RIGHT}, {3, CHAR_DOWN}}, 5},
    };
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(c.name);
        headless::ChildResult result = Run(c.progress, c.stage, c.typed);
        EXPECT_EQ(result.exitCode, c.chosen);
        // Every Up and Down sounds, also when the cursor cannot move.
        size_t moves = 0;
        for (auto [frame, code] : c.typed) moves += (code == CHAR_UP || code == CHAR_DOWN);
        EXPECT_EQ(testsupport::EventsOf(result, "sound", "SE01sele").size(), moves);
    }
}

TEST_F(MapScreen, ABurstIsHandledOneCharacterAFrameInOrder)
{
    // Typed in frame 1, seen from frame 2 on; the Enter comes behind them.
    headless::ChildResult result = Run(13, 0, {{1, 'a'}, {1, CHAR_DOWN}, {1, CHAR_DOWN}, {1, CHAR_UP}});
    EXPECT_EQ(result.exitCode, 1);
    std::vector<std::string> stages = testsupport::ProbesOf(result, "stage ");
    ASSERT_GE(stages.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(stages.begin() + 1, stages.begin() + 6),
              (std::vector<std::string>{"1 0", "2 0", "3 1", "4 2", "5 1"}));
}

TEST_F(MapScreen, ClearedStagesShowIconKindZero)
{
    const std::pair<int, const char*> cases[] = {
        {0, "1122112211222"},
        {12, "0000000000002"},
        {13, "0000000000000"},
    };
    for (auto [progress, kinds] : cases) {
        SCOPED_TRACE(progress);
        headless::ChildResult result = Run(progress, 0, {});
        EXPECT_EQ(testsupport::ProbesOf(result, "kinds "), std::vector<std::string>{kinds});
    }
}

TEST_F(MapScreen, AProgressPastTheLastStageMarksOnlyTheStageTable)
{
    // Reading the save holds Progress to 13; should any other way ever let
    // it pass that, the map still writes inside its 13 stages and leaves
    // every other table as it was.
    for (int progress : {14, 255}) {
        SCOPED_TRACE(progress);
        headless::Reset();
        SelectedStage = 0;
        headless::TypeChar(1, CHAR_ENTER);
        // Set once the game has started: the start-up reads the save, which
        // would hold it to 13.
        headless::ChildResult result = testsupport::RunOnStartedGame([progress] {
            Progress = progress;
            const std::vector<char> before = OtherTablesBytes();
            RunMapScreen(1);
            std::string kinds;
            for (int i = 0; i < STAGE_COUNT; i++) kinds += std::to_string(StageTable[i].IconKind);
            testsupport::Probe("kinds " + kinds);
            testsupport::Probe(std::string("other tables ") + (OtherTablesBytes() == before ? "kept" : "changed"));
            return 0;
        });
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(testsupport::ProbesOf(result, "kinds "), std::vector<std::string>{"0000000000000"});
        EXPECT_EQ(testsupport::ProbesOf(result, "other tables "), std::vector<std::string>{"kept"});
    }
}

TEST_F(MapScreen, EnterChoosesWithASoundAndOneBlackFrameAndStaysQueued)
{
    headless::ChildResult result = Run(3, 2, {{4, 'a'}});
    EXPECT_EQ(result.exitCode, 2);
    // Enter typed at frame 5 is seen at frame 6, which is the black frame.
    EXPECT_EQ(result.frames, 7);
    EXPECT_EQ(testsupport::FramesOf(testsupport::EventsOf(result, "sound", "SE03ding")), std::vector<int>{6});
    EXPECT_EQ(testsupport::ProbesOf(result, "queued "), std::vector<std::string>{"13"});
    ASSERT_EQ(result.lastPresented.width, 320);
    for (int y = 0; y < 240; y += 7) {
        for (int x = 0; x < 320; x += 7) ASSERT_EQ(result.lastPresented.At(x, y), 0u) << x << "," << y;
    }
}

TEST_F(MapScreen, StartsTheMapMusicOnlyWhenAskedTo)
{
    headless::ChildResult with = Run(0, 0, {}, 1);
    auto music = testsupport::EventsOf(with, "music-start");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_NE(music[0].detail.find("01stking.dat|3"), std::string::npos) << music[0].detail;
    headless::ChildResult without = Run(0, 0, {}, 0);
    EXPECT_TRUE(testsupport::EventsOf(without, "music-start").empty());
}

TEST_F(MapScreen, CursorAndSelectedIconPulse)
{
    // Stage 0's icon lies at (72, 147); the cursor box on row 0 at y 32, its
    // column x 319 right of every name.
    auto hook = [](int frame) {
        testsupport::Probe("cursor " + std::to_string(frame) + " " +
                           std::to_string(kel::graphics::ReadPixel(SCREEN_BACK, 319, 32)));
        if (frame == 15 || frame == 31) {
            static int map = LoadGraphFile(".\\dat\\GRmap.dat");
            auto shown = testsupport::Pixels(SCREEN_BACK, 72, 147, 88, 163);
            auto icon = testsupport::Pixels(MapIconSprites[StageTable[0].IconKind], 0, 0, 16, 16);
            auto under = testsupport::Pixels(map, 72, 147, 88, 163);
            testsupport::Probe("icon " + std::to_string(frame) + (shown == icon ? " icon" : "") +
                               (shown == under ? " map" : ""));
        }
        if (frame == 2) {
            static int map = LoadGraphFile(".\\dat\\GRmap.dat");
            // Row 1 is not listed with progress 0: the panel stops at y 48.
            testsupport::Probe(std::string("below panel ") +
                               (kel::graphics::ReadPixel(SCREEN_BACK, 319, 60) == kel::graphics::ReadPixel(map, 319, 60)
                                    ? "map"
                                    : "covered"));
        }
    };
    headless::ChildResult result = Run(0, 0, {{40, 'a'}}, 1, hook);
    std::vector<std::string> cursor = testsupport::ProbesOf(result, "cursor ");
    ASSERT_GE(cursor.size(), 33u);
    const std::pair<int, unsigned> expected[] = {{0, 135}, {1, 143}, {15, 255}, {16, 247}, {31, 127}, {32, 135}};
    for (auto [frame, blue] : expected) {
        EXPECT_EQ(cursor[frame], std::to_string(frame) + " " + std::to_string(blue));
    }
    EXPECT_EQ(testsupport::ProbesOf(result, "icon "), (std::vector<std::string>{"15 icon", "31 map"}));
    EXPECT_EQ(testsupport::ProbesOf(result, "below panel "), std::vector<std::string>{"map"});
}

}  // namespace
