// Every sprite sheet and sound effect the start-up loads, missing or damaged
// in each way: the start-up shows its loading message, shuts the library
// down and ends with -1, before any frame; never a crash, never a game that
// starts with a hole in it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/faults/damaged_data.h"
#include "tests/support/game_log.h"
#include "tests/support/game_start.h"
#include "tests/support/save_files.h"

namespace {

using faults::Damage;

const char* const LoadedAtStartUp[] = {
    "GRchrdt.dat",  "GRweap.dat",   "GRobjdt.dat",  "SE01sele.dat", "SE02entr.dat", "SE03ding.dat",
    "SE04deny.dat", "SE05sub.dat",  "SE06main.dat", "SE07dest.dat", "SE11sub.dat",  "SE12main.dat",
    "SE13sht1.dat", "SE14sht2.dat", "SE15sht3.dat", "SE16spwp.dat", "SE21fall.dat", "SE22fir1.dat",
    "SE23fir2.dat", "SE24tort.dat", "SE25sprk.dat", "SE26alma.dat", "SE27swor.dat",
};

const Damage AllDamages[] = {Damage::Missing, Damage::CutShort, Damage::Scrambled, Damage::NotItsKind};

struct AssetFault {
    std::string file;
    Damage damage;
};

class StartUpAssetFault : public ::testing::TestWithParam<AssetFault> {
protected:
    void SetUp() override { headless::Reset(); }
    testsupport::WorkFolder dir_;
};

TEST_P(StartUpAssetFault, ShowsTheLoadingMessageAndEndsWithMinusOne)
{
    faults::PrepareData(dir_, GetParam().file, GetParam().damage);
    ASSERT_FALSE(HasFatalFailure());
    headless::CloseWindowAt(3);  // a start that wrongly goes on ends here
    headless::ChildResult result = testsupport::RunWinMain();
    EXPECT_EQ(result.exitCode, -1);
    EXPECT_EQ(testsupport::MessageBoxes(result),
              std::vector<std::string>{"Kelmaris|画像データおよび効果音データの読み込みに失敗しました．"});
    EXPECT_EQ(result.frames, 0);
    EXPECT_EQ(result.presentCount, 0);
    EXPECT_TRUE(testsupport::EventsOf(result, "music-start").empty());
    // The save file was made before the library started, as on every start.
    EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), testsupport::SaveFileBytes(0));
    // The library says which file it could not take.
    const std::string log = testsupport::ReadText("AppLog.txt");
    EXPECT_NE(log.find(GetParam().file), std::string::npos) << log;
}

std::vector<AssetFault> AllAssetFaults()
{
    std::vector<AssetFault> faults;
    for (const char* file : LoadedAtStartUp) {
        for (Damage damage : AllDamages) faults.push_back({file, damage});
    }
    return faults;
}

std::string FaultName(const ::testing::TestParamInfo<AssetFault>& info)
{
    std::string name = info.param.file.substr(0, info.param.file.find('.'));
    return name + "_" + faults::DamageName(info.param.damage);
}

INSTANTIATE_TEST_SUITE_P(, StartUpAssetFault, ::testing::ValuesIn(AllAssetFaults()), FaultName);

}  // namespace
