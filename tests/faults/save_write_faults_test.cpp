// Save writes that cannot finish: a failed write after a battle leaves the
// previous "SaveData.dat" byte for byte while the game goes on, and a
// process killed at any moment of its writes never leaves a damaged or
// short save behind.
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "save/save_data.h"
#include "tests/faults/fault_run.h"
#include "tests/main/campaign_bot.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

enum { CHAR_ENTER = 13, CHAR_LEFT = 0x1D, CHAR_UP = 0x1E };

bool ChecksumMatches(const Bytes& file)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < file.size(); i++) {
        if (i < 1 || i > 3) sum += file[i];
    }
    const uint32_t stored = file[1] | (file[2] << 8) | (file[3] << 16);
    return stored == 16777215u - sum;
}

// A working directory of its own, removed afterwards.
class WorkDir {
public:
    WorkDir()
    {
        std::string pattern = (fs::temp_directory_path() / "kelmaris-save-fault-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        previous_ = fs::current_path();
        fs::current_path(path_);
    }
    ~WorkDir()
    {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
    fs::path previous_;
};

// The whole game in a working directory on a one-page filesystem that holds
// the save and has no room for the new copy the write after the battle
// makes. The mount lives in this test's own mount namespace.
TEST(SaveWriteFault, FullFilesystemAfterABattleKeepsThePreviousSaveAndTheGameGoesOn)
{
    WorkDir dir;
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        GTEST_SKIP() << "no mount namespace of our own here (needs CAP_SYS_ADMIN)";
    }
    fs::create_directory("tiny");
    if (mount("tmpfs", "tiny", "tmpfs", 0, "size=4k") != 0) GTEST_SKIP() << "tmpfs cannot be mounted here";
    // Gone again however the test ends, before the directory is removed.
    struct Unmount {
        fs::path at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{dir.Path() / "tiny"};
    fs::current_path("tiny");
    fs::create_directory_symlink(KELMARIS_DAT_DIR, "dat");
    const Bytes before = gamerun::SaveFileBytes(1);
    gamerun::WriteBytes("SaveData.dat", before);
    ASSERT_EQ(gamerun::ReadBytes("SaveData.dat"), before);

    headless::Reset();
    std::vector<campaignbot::Step> steps;
    // Title, then the map: Enter on the newest stage (index 1), the normal
    // mode, the sortie; the target met at once, a first clear to save.
    steps.push_back({"", "", 0, {CHAR_UP, CHAR_ENTER}, nullptr, 20});
    steps.push_back({"sound", "SE03ding", 4, {CHAR_ENTER}, nullptr, 0});
    steps.push_back({"sound", "SE02entr", 3, {CHAR_LEFT, CHAR_ENTER}, nullptr, 0});
    steps.push_back({"sound", "SE03ding", 5, {}, [](int) { Score = 0; }, 0});
    // Back on the map after the failed write: a stage chosen again, and the
    // window closed as its briefing starts.
    steps.push_back({"", "", 300, {CHAR_ENTER}, nullptr, 20});
    steps.push_back({"sound", "SE03ding", 0, {}, nullptr, 0});
    steps.push_back({"music-start", "02silenc", 0, {}, [](int frame) { headless::CloseWindowAt(frame + 1); }, 0});
    campaignbot::Play(steps);
    headless::CloseWindowAt(6000);
    headless::ChildResult result = faultrun::RunWinMain();
    headless::SetFrameHook(nullptr);

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_LT(result.frames, 6000);
    EXPECT_TRUE(faultrun::MessageBoxes(result).empty());
    EXPECT_EQ(faultrun::MusicStarted(result),
              (std::vector<std::string>{"00init", "01stking", "02silenc", "12firerv", "01stking", "02silenc"}));
    EXPECT_EQ(gamerun::ReadBytes("SaveData.dat"), before);
    EXPECT_FALSE(fs::exists("SaveData.dat.tmp"));
}

// The records one write of the killed writer puts down, all from its number.
void FillRecords(int write)
{
    Progress = write % 14;
    for (int s = 0; s < 13; s++) {
        for (int t = 0; t < 13; t++) {
            BestTime[s][t] = (write + 13 * s + t) % 3001;
            BestScore[s][t] = (write * 7 + s * t) % 1000000;
        }
    }
}

TEST(SaveWriteFault, KilledWhileWritingNeverLeavesADamagedSave)
{
    WorkDir dir;
    FillRecords(0);
    ASSERT_EQ(WriteSaveData(), 0);

    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> delayMicroseconds(0, 6000);
    std::set<Bytes> versionsSeen;
    const int kills = 40;
    for (int kill = 0; kill < kills; kill++) {
        SCOPED_TRACE(kill);
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            for (int write = 1;; write++) {
                FillRecords(write);
                WriteSaveData();
            }
        }
        const timespec delay{0, 1000L * delayMicroseconds(random)};
        nanosleep(&delay, nullptr);
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status));

        const Bytes file = gamerun::ReadBytes("SaveData.dat");
        ASSERT_EQ(file.size(), 849u);
        ASSERT_TRUE(ChecksumMatches(file));
        // Read back as the game would: accepted, and all of one write.
        ASSERT_EQ(ReadSaveData(), 0);
        EXPECT_EQ(Progress, file[0]);
        const int write = BestScore[0][0] / 7;
        EXPECT_EQ(BestTime[0][0], write % 3001);
        EXPECT_EQ(BestTime[12][12], (write + 13 * 12 + 12) % 3001);
        EXPECT_EQ(BestScore[12][12], (write * 7 + 144) % 1000000);
        versionsSeen.insert(file);
    }
    // The kills came while the writer was at work, not before it began.
    EXPECT_GT(versionsSeen.size(), 1u);
}

}  // namespace
