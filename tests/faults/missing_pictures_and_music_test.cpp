// A picture of a screen or a piece of music missing or damaged: the screen
// goes on without it and the whole game keeps running, from the title
// through the map, a battle and the endings, back to the map. The library's
// log shows the file really was refused.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/faults/damaged_data.h"
#include "tests/support/campaign_bot.h"
#include "tests/support/game_log.h"
#include "tests/support/game_start.h"
#include "tests/support/save_files.h"

namespace {

using faults::Damage;
using testsupport::CHAR_ENTER;
using testsupport::CHAR_UP;
using testsupport::Fight;
using testsupport::Step;

// A run that goes astray is ended by the closed window here.
const int GuardFrame = 12000;

enum class Road {
    TitleToBriefing,  // the title, the map, a stage chosen, the briefing
    LostBattle,       // ... the battle of the first stage lost, the map again
    FirstEnding,      // the first win of stage index 9 and its ending, the map again
    ThirdEnding,      // the first win of stage index 12 and its ending, the map again
};

struct RoadPlan {
    int progress;
    bool newestStage;  // Up on the map first, round to the newest stage
    bool battle;       // false: the window closes as the briefing starts
    Fight fight;
    std::vector<std::string> music;  // every piece started, in order
    int savedProgress;               // -1: no battle, the fresh save stays
};

const RoadPlan& Plan(Road road)
{
    static const RoadPlan plans[] = {
        {0, false, false, Fight::Win, {"00init", "01stking", "02silenc"}, -1},
        {0, false, true, Fight::SelfDestruct, {"00init", "01stking", "02silenc", "11brown", "01stking", "02silenc"}, 0},
        {9, true, true, Fight::Win, {"00init", "01stking", "02silenc", "21psycho", "01stking", "02silenc"}, 10},
        {12,
         true,
         true,
         Fight::Win,
         {"00init", "01stking", "02silenc", "23space", "03endwar", "01stking", "02silenc"},
         13},
    };
    return plans[static_cast<int>(road)];
}

std::vector<Step> StepsOf(const RoadPlan& plan)
{
    std::vector<Step> steps;
    std::vector<int> mapKeys = {CHAR_ENTER};
    if (plan.newestStage) mapKeys.insert(mapKeys.begin(), CHAR_UP);
    testsupport::AddTitleToStageChoice(steps, mapKeys);
    if (!plan.battle) {
        steps.push_back({"music-start", "02silenc", 0, {}, [](int frame) { headless::CloseWindowAt(frame + 1); }, 0});
        return steps;
    }
    testsupport::AddBriefingToSortie(steps);
    testsupport::AddBattle(steps, plan.fight);
    testsupport::AddBackOnTheMapThenClose(steps);
    return steps;
}

struct FileFault {
    const char* file;
    Road road;  // a road that passes where the file is used
    Damage damage;
    const char* refusal;  // what AppLog.txt says of it; nullptr: the damage may go unnoticed
};

class GameGoesOn : public ::testing::TestWithParam<FileFault> {
protected:
    void SetUp() override { headless::Reset(); }
    testsupport::WorkFolder dir_;
};

TEST_P(GameGoesOn, WithoutTheFile)
{
    const FileFault& fault = GetParam();
    faults::PrepareData(dir_, fault.file, fault.damage);
    ASSERT_FALSE(HasFatalFailure());
    const RoadPlan& plan = Plan(fault.road);
    testsupport::WriteBytes("SaveData.dat", testsupport::SaveFileBytes(plan.progress));

    testsupport::PlayScript(StepsOf(plan));
    headless::CloseWindowAt(GuardFrame);
    headless::ChildResult result = testsupport::RunWinMain();
    headless::SetFrameHook(nullptr);

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_LT(result.frames, GuardFrame);
    EXPECT_TRUE(testsupport::MessageBoxes(result).empty());
    // The whole road was taken: every screen's music was asked for in turn,
    // the missing piece among them.
    EXPECT_EQ(testsupport::MusicStarted(result), plan.music);
    const testsupport::Bytes saved = testsupport::ReadBytes("SaveData.dat");
    ASSERT_EQ(saved.size(), 849u);
    EXPECT_EQ(saved[0], plan.savedProgress < 0 ? plan.progress : plan.savedProgress);
    if (fault.refusal) {
        const std::string log = testsupport::ReadText("AppLog.txt");
        EXPECT_NE(log.find(std::string(fault.refusal) + ".\\dat\\" + fault.file), std::string::npos) << log;
    }
}

const char* const PictureRefused = "LoadGraphFile failed: ";
const char* const MusicRefused = "Music ";

std::vector<FileFault> AllFileFaults()
{
    struct Use {
        const char* file;
        Road road;
        bool picture;
    };
    const Use uses[] = {
        {"GRtitle.dat", Road::TitleToBriefing, true}, {"GRmap.dat", Road::LostBattle, true},
        {"GRback1.dat", Road::LostBattle, true},       // the first stage's background, PNG
        {"GRend1.dat", Road::FirstEnding, true},       // JPEG
        {"GRend2.dat", Road::ThirdEnding, true},       // PNG
        {"00init.dat", Road::TitleToBriefing, false},  // the start-up music the game waits for
        {"01stking.dat", Road::FirstEnding, false},   {"02silenc.dat", Road::LostBattle, false},
        {"11brown.dat", Road::LostBattle, false},     {"03endwar.dat", Road::ThirdEnding, false},
    };
    std::vector<FileFault> faults;
    for (const Use& use : uses) {
        for (Damage damage : {Damage::Missing, Damage::CutShort, Damage::Scrambled, Damage::NotItsKind}) {
            const char* refusal = use.picture ? PictureRefused : MusicRefused;
            // What is left of a MIDI file may still be music to the
            // synthesizer: it plays what it can read.
            if (!use.picture && (damage == Damage::CutShort || damage == Damage::Scrambled)) refusal = nullptr;
            faults.push_back({use.file, use.road, damage, refusal});
        }
    }
    return faults;
}

std::string FaultName(const ::testing::TestParamInfo<FileFault>& info)
{
    const std::string file = info.param.file;
    return file.substr(0, file.find('.')) + "_" + faults::DamageName(info.param.damage);
}

INSTANTIATE_TEST_SUITE_P(, GameGoesOn, ::testing::ValuesIn(AllFileFaults()), FaultName);

}  // namespace
