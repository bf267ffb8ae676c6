// The whole program on the headless backend: the settings window's two
// non-choices, every start-up failure with its message and exit code, the
// screen modes and display settings that the settings word asks for, the
// start-up music before the title, and the campaign loop with real battles:
// the map music after every kind of battle result and after a cancelled
// briefing, the save written after a battle and never on quitting.
#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/frame.h"
#include "frame/frame_state.h"
#include "platform/platform.h"
#include "tests/support/campaign_bot.h"
#include "tests/support/game_log.h"
#include "tests/support/game_start.h"
#include "tests/support/save_files.h"
#include "tests/support/work_folder.h"

namespace {

using testsupport::CHAR_ENTER;
using testsupport::CHAR_LEFT;
using testsupport::CHAR_UP;
using testsupport::Fight;
using testsupport::MessageBoxes;
using testsupport::RunWinMain;
using testsupport::SettingsAnswer;
using testsupport::Step;
using testsupport::WorkFolder;

enum { KEY_ESCAPE = 0x01 };

// The settings window closed by its close box.
const SettingsAnswer ClosedSettings = {0, 0, 0, 0};

class WholeGame : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }
    WorkFolder dir_;
};

TEST_F(WholeGame, ClosedSettingsWindowEndsWithZeroBeforeAnythingElse)
{
    dir_.LinkData();
    headless::ChildResult result = RunWinMain(ClosedSettings);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(testsupport::EventsOf(result, "caption").empty());
    EXPECT_TRUE(MessageBoxes(result).empty());
    EXPECT_EQ(testsupport::ProbesOf(result, "returned, display "), std::vector<std::string>{"closed"});
    EXPECT_FALSE(std::filesystem::exists("SaveData.dat"));
}

TEST_F(WholeGame, FailedSettingsWindowEndsWithMinusOneAfterItsOwnMessage)
{
    dir_.LinkData();
    headless::ChildResult result = RunWinMain({1, 0, 0, 2});
    EXPECT_EQ(result.exitCode, -1);
    ASSERT_EQ(MessageBoxes(result).size(), 1u);
    EXPECT_EQ(MessageBoxes(result)[0],
              "Kelmaris|設定画面用のウィンドウの生成に失敗しました。\nメモリ不足の可能性があります。");
    EXPECT_TRUE(testsupport::EventsOf(result, "caption").empty());
    EXPECT_FALSE(std::filesystem::exists("SaveData.dat"));
}

struct FailureCase {
    const char* name;
    int button;
    const char* failingOperation;  // nullptr: none
    const char* missingDataFile;   // nullptr: none
    bool damagedReadOnlySave;
    const char* message;
};

TEST_F(WholeGame, EveryStartUpFailureShowsItsMessageAndEndsWithMinusOne)
{
    const FailureCase cases[] = {
        {"save file cannot be made", 1, nullptr, nullptr, true,
         "セーブデータの初期化に失敗しました．\nファイルが「読み取り専用」になっていないかどうか確認して下さい．"},
        {"window mode refused", 3, "ChangeWindowMode", nullptr, false,
         "ウィンドウモードで起動できませんでした．\nフルスクリーンモードで起動して下さい．"},
        {"320x240 screen refused", 1, "SetScreenMode", nullptr, false,
         "解像度を320x240に変更できませんでした．\n「標準」ではなく「拡大」のものを選択して下さい．"},
        {"library does not start", 1, "InitLibrary", nullptr, false,
         "DirectXの初期化に失敗しました．\nDirectXのバージョンが古い可能性があります．"},
        {"transparent colour refused", 1, "SetTransparentColor", nullptr, false,
         "透過色の変更に失敗しました．\n画面の色数が「256色」に設定されている可能性があります．"},
        {"sprite sheet missing", 1, nullptr, "GRweap.dat", false,
         "画像データおよび効果音データの読み込みに失敗しました．"},
        {"sound effect missing", 3, nullptr, "SE27swor.dat", false,
         "画像データおよび効果音データの読み込みに失敗しました．"},
        {"work screen cannot be made", 2, "CreateBlankGraph", nullptr, false,
         "システム同期ルーチンの初期化に失敗しました．\nメモリ不足の可能性があります．"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkFolder dir;
        if (c.missingDataFile) {
            dir.LinkDataWithout(c.missingDataFile);
        } else {
            dir.LinkData();
        }
        testsupport::Bytes damaged(849, 7);
        if (c.damagedReadOnlySave) {
            testsupport::WriteBytes("SaveData.dat", damaged);
            chmod("SaveData.dat", 0444);
        }
        headless::Reset();
        if (c.failingOperation) headless::FailOperation(c.failingOperation);
        headless::CloseWindowAt(3);  // a start that goes wrong the other way ends here
        headless::ChildResult result = RunWinMain({c.button});
        EXPECT_EQ(result.exitCode, -1);
        EXPECT_EQ(MessageBoxes(result), std::vector<std::string>{std::string("Kelmaris|") + c.message});
        // Shut down again when it had started; never left open.
        EXPECT_EQ(testsupport::ProbesOf(result, "returned, display "), std::vector<std::string>{"closed"});
        EXPECT_EQ(result.frames, 0);
        if (c.damagedReadOnlySave) {
            EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), damaged);
        }
    }
}

TEST_F(WholeGame, OnlyTheRequestsTheSettingsAskForAreChecked)
{
    // A window-mode failure matters only in window mode, a screen-mode
    // failure only in the standard sizes.
    const std::pair<int, const char*> cases[] = {{1, "ChangeWindowMode"}, {2, "SetScreenMode"}, {4, "SetScreenMode"}};
    for (auto [button, operation] : cases) {
        SCOPED_TRACE(button);
        WorkFolder dir;
        dir.LinkData();
        headless::Reset();
        headless::FailOperation(operation);
        headless::CloseWindowAt(2);
        headless::ChildResult result = RunWinMain({button});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(MessageBoxes(result).empty());
        EXPECT_EQ(result.frames, 2);
    }
}

TEST_F(WholeGame, SettingsWordChoosesScreenRateAndOverlay)
{
    struct Case {
        int button, rate, overlay;
        const char* expected;  // at the title's first frame
    };
    const Case cases[] = {
        {1, 0, 0, "320x240 full screen, interval 1, enlarged 0, overlay 0"},
        {2, 1, 1, "640x480 full screen, interval 2, enlarged 1, overlay 1"},
        {3, 2, 0, "320x240 window, interval 5, enlarged 0, overlay 0"},
        {4, 3, 1, "640x480 window, interval 10, enlarged 1, overlay 1"},
    };
    dir_.LinkData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        headless::Reset();
        headless::SetFrameHook([](int frame) {
            if (frame != 0) return;
            headless::DisplayInfo display = headless::Display();
            testsupport::Probe("display " + std::to_string(display.width) + "x" + std::to_string(display.height) +
                               (display.windowed ? " window" : " full screen") + ", interval " +
                               std::to_string(PresentInterval) + ", enlarged " + std::to_string(Enlarged) +
                               ", overlay " + std::to_string(OverlayOn));
        });
        headless::CloseWindowAt(1);
        headless::ChildResult result = RunWinMain({c.button, c.rate, c.overlay});
        headless::SetFrameHook(nullptr);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(testsupport::ProbesOf(result, "display "), std::vector<std::string>{c.expected});
    }
}

TEST_F(WholeGame, StartUpMusicPlaysToItsEndBeforeTheTitle)
{
    dir_.LinkData();
    headless::CloseWindowAt(1);
    headless::ChildResult result = RunWinMain({3});
    EXPECT_EQ(result.exitCode, 0);
    auto captions = testsupport::EventsOf(result, "caption");
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions[0].detail, "Kelmaris");
    auto music = testsupport::EventsOf(result, "music-start");
    ASSERT_EQ(music.size(), 2u);
    EXPECT_NE(music[0].detail.find("00init.dat|0"), std::string::npos) << music[0].detail;
    EXPECT_NE(music[1].detail.find("01stking.dat|3"), std::string::npos) << music[1].detail;
    // A fresh save file was made on the way.
    EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), testsupport::SaveFileBytes(0));
}

// ---- the campaign loop -------------------------------------------------------

// From the title to a sortie: the map keys, the briefing's normal mode and
// the sortie; then the battle fought as asked.
std::vector<Step> ToBattle(const std::vector<int>& mapKeys, Fight fight)
{
    std::vector<Step> steps;
    testsupport::AddTitleToStageChoice(steps, mapKeys);
    testsupport::AddBriefingToSortie(steps);
    testsupport::AddBattle(steps, fight);
    return steps;
}

// The music started from the sortie on, by file name.
std::vector<std::string> MusicFromTheSortie(const headless::ChildResult& result)
{
    auto sorties = testsupport::EventsOf(result, "sound", "SE03ding");
    std::vector<std::string> names;
    if (sorties.size() < 2) return names;
    for (const headless::Event& event : testsupport::EventsOf(result, "music-start")) {
        if (event.frame <= sorties[1].frame) continue;
        names.push_back(testsupport::FileNameOf(event.detail));
    }
    return names;
}

struct CampaignCase {
    const char* name;
    int progress;
    std::vector<int> mapKeys;
    Fight fight;
    std::vector<std::string> music;  // from the sortie to the next briefing
    int savedProgress;
};

TEST_F(WholeGame, MapMusicAfterEveryBattleResult)
{
    const CampaignCase cases[] = {
        // Result 0: the map starts its music.
        {"self-destruct", 0, {CHAR_ENTER}, Fight::SelfDestruct, {"11brown", "01stking", "02silenc"}, 0},
        {"first win of stage 1", 0, {CHAR_ENTER}, Fight::Win, {"11brown", "01stking", "02silenc"}, 1},
        // Result 1: ending 1 leaves the map music playing; the map starts none.
        {"ending 1", 9, {CHAR_UP, CHAR_ENTER}, Fight::Win, {"21psycho", "01stking", "02silenc"}, 10},
        // Results 2 and 3: the map starts its music after the ending's.
        {"ending 2",
         11,
         {CHAR_UP, CHAR_ENTER},
         Fight::Win,
         {"22tortur", "03endwar", "22tortur", "01stking", "02silenc"},
         12},
        {"ending 3", 12, {CHAR_UP, CHAR_ENTER}, Fight::Win, {"23space", "03endwar", "01stking", "02silenc"}, 13},
    };
    for (const CampaignCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkFolder dir;
        dir.LinkData();
        testsupport::WriteBytes("SaveData.dat", testsupport::SaveFileBytes(c.progress));
        headless::Reset();
        std::vector<Step> steps = ToBattle(c.mapKeys, c.fight);
        testsupport::AddBackOnTheMapThenClose(steps);
        testsupport::PlayScript(steps);
        headless::CloseWindowAt(12000);  // a run that goes astray ends here
        headless::ChildResult result = RunWinMain({3});
        headless::SetFrameHook(nullptr);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_LT(result.frames, 12000);
        EXPECT_EQ(MusicFromTheSortie(result), c.music);
        // The save file is written after the battle and its ending.
        testsupport::Bytes saved = testsupport::ReadBytes("SaveData.dat");
        ASSERT_EQ(saved.size(), 849u);
        EXPECT_EQ(saved[0], c.savedProgress);
    }
}

TEST_F(WholeGame, MapAfterACancelledBriefingStartsItsMusic)
{
    dir_.LinkData();
    std::vector<Step> steps;
    testsupport::AddTitleToStageChoice(steps, {CHAR_ENTER});
    // "Cancel" in the briefing, then the stage chosen again on the map.
    steps.push_back({"", "", 4, {CHAR_LEFT, CHAR_ENTER}, nullptr, 0});
    steps.push_back({"sound", "SE02entr", 4, {CHAR_ENTER}, nullptr, 0});
    steps.push_back({"sound", "SE03ding", 0, {}, nullptr, 0});
    steps.push_back({"music-start", "02silenc", 0, {}, [](int frame) { headless::CloseWindowAt(frame + 1); }, 0});
    testsupport::PlayScript(steps);
    headless::CloseWindowAt(3000);
    headless::ChildResult result = RunWinMain({3});
    headless::SetFrameHook(nullptr);
    EXPECT_EQ(result.exitCode, 0);
    std::vector<std::string> music;
    for (const headless::Event& event : testsupport::EventsOf(result, "music-start")) {
        size_t from = event.detail.find_last_of("/\\") + 1;
        music.push_back(event.detail.substr(from));
    }
    // The first map goes on with the title's music; the one after the
    // cancel starts it again.
    EXPECT_EQ(music, (std::vector<std::string>{"00init.dat|0", "01stking.dat|3", "02silenc.dat|3", "01stking.dat|3",
                                               "02silenc.dat|3"}));
}

TEST_F(WholeGame, EscQuitsWithZeroAndNeverWritesTheSave)
{
    // Esc while the result box of a first win shows: the progress raised in
    // memory is not saved, and the file stays as it was.
    dir_.LinkData();
    const testsupport::Bytes before = testsupport::SaveFileBytes(3);
    testsupport::WriteBytes("SaveData.dat", before);
    std::vector<Step> steps = ToBattle({CHAR_UP, CHAR_ENTER}, Fight::Win);
    steps.push_back({"", "", 250, {}, [](int frame) { headless::PressKey(frame + 1, KEY_ESCAPE); }, 0});
    testsupport::PlayScript(steps);
    headless::CloseWindowAt(3000);
    headless::ChildResult result = RunWinMain({3});
    headless::SetFrameHook(nullptr);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_LT(result.frames, 3000);
    EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), before);
}

}  // namespace
