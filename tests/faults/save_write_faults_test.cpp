// Save writes that cannot finish: a failed write after a battle leaves the
// previous "SaveData.dat" byte for byte while the game goes on, and a
// process killed at any moment of its writes never leaves a damaged or
// short save behind.
#include <sched.h>
#include <signal.h>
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

#include "save/save_data.h"
#include "tests/support/campaign_bot.h"
#include "tests/support/game_log.h"
#include "tests/support/game_start.h"
#include "tests/support/save_files.h"
#include "tests/support/work_folder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Bytes;

// The whole game in a working directory on a one-page filesystem that holds
// the save and has no room for the new copy the write after the battle
// makes. The mount lives in this test's own mount namespace.
TEST(SaveWriteFault, FullFilesystemAfterABattleKeepsThePreviousSaveAndTheGameGoesOn)
{
    testsupport::WorkFolder folder;
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        GTEST_SKIP() << "no mount namespace of our own here (needs CAP_SYS_ADMIN)";
    }
    fs::create_directory("tiny");
    if (mount("tmpfs", "tiny", "tmpfs", 0, "size=4k") != 0) GTEST_SKIP() << "tmpfs cannot be mounted here";
    // Gone again however the test ends, before the folder is removed.
    struct Unmount {
        fs::path at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{folder.Path() / "tiny"};
    fs::current_path("tiny");
    fs::create_directory_symlink(KELMARIS_DAT_DIR, "dat");
    const Bytes before = testsupport::SaveFileBytes(1);
    testsupport::WriteBytes("SaveData.dat", before);
    ASSERT_EQ(testsupport::ReadBytes("SaveData.dat"), before);

    headless::Reset();
    // The newest stage (index 1) won at once: a first clear to save.
    std::vector<testsupport::Step> steps;
    testsupport::AddTitleToStageChoice(steps, {testsupport::CHAR_UP, testsupport::CHAR_ENTER});
    testsupport::AddBriefingToSortie(steps);
    testsupport::AddBattle(steps, testsupport::Fight::Win);
    // Back on the map after the failed write: a stage chosen again, and the
    // window closed as its briefing starts.
    testsupport::AddBackOnTheMapThenClose(steps);
    testsupport::PlayScript(steps);
    headless::CloseWindowAt(6000);
    headless::ChildResult result = testsupport::RunWinMain();
    headless::SetFrameHook(nullptr);

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_LT(result.frames, 6000);
    EXPECT_TRUE(testsupport::MessageBoxes(result).empty());
    EXPECT_EQ(testsupport::MusicStarted(result),
              (std::vector<std::string>{"00init", "01stking", "02silenc", "12firerv", "01stking", "02silenc"}));
    EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), before);
    EXPECT_FALSE(fs::exists("SaveData.dat.tmp"));
}

// Each writer numbers its writes from a base of its own, so every file
// left behind tells which writer made it and which of its writes it was.
constexpr int kWritesPerWriter = 100000;

// The record of stage s and tank t that write number n puts down: the
// number itself in the first, every other made from it, so that a file
// mixed from two writes cannot pass.
int TimeOfWrite(int n, int s, int t)
{
    return (n + 13 * s + t) % 3001;
}
int ScoreOfWrite(int n, int s, int t)
{
    return s == 0 && t == 0 ? n : (n * 7 + s * t) % 1000000;
}

void FillRecords(int n)
{
    Progress = n % 14;
    for (int s = 0; s < 13; s++) {
        for (int t = 0; t < 13; t++) {
            BestTime[s][t] = TimeOfWrite(n, s, t);
            BestScore[s][t] = ScoreOfWrite(n, s, t);
        }
    }
}

// Which write the records in memory come from, or -1 when they are not all
// of one write.
int WriteHeld()
{
    const int n = BestScore[0][0];
    bool whole = Progress == n % 14;
    for (int s = 0; s < 13; s++) {
        for (int t = 0; t < 13; t++) {
            whole = whole && BestTime[s][t] == TimeOfWrite(n, s, t) && BestScore[s][t] == ScoreOfWrite(n, s, t);
        }
    }
    return whole ? n : -1;
}

// A writer that saves over and over and reports every finished write on
// the pipe; it runs until it is killed.
[[noreturn]] void WriteForEver(int firstWrite, int reportFd)
{
    for (int n = firstWrite;; n++) {
        FillRecords(n);
        if (WriteSaveData() == 0) {
            const char done = 1;
            if (write(reportFd, &done, 1) != 1) _exit(1);
        }
    }
}

TEST(SaveWriteFault, KilledWhileWritingNeverLeavesADamagedSave)
{
    testsupport::WorkFolder folder;
    FillRecords(0);
    ASSERT_EQ(WriteSaveData(), 0);

    std::mt19937 random(20240601);
    // The kill comes after a known number of finished writes, then at a
    // moment inside the writes that follow.
    std::uniform_int_distribution<int> finishedBeforeKill(1, 3);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    std::set<int> writesLeft;
    const int kills = 40;
    for (int kill = 0; kill < kills; kill++) {
        SCOPED_TRACE(kill);
        const int firstWrite = (kill + 1) * kWritesPerWriter;
        const int finished = finishedBeforeKill(random);
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            close(report[0]);
            WriteForEver(firstWrite, report[1]);
        }
        close(report[1]);
        int reported = 0;
        char done;
        while (reported < finished && read(report[0], &done, 1) == 1) reported++;
        const timespec delay{0, 1000L * delayMicroseconds(random)};
        nanosleep(&delay, nullptr);
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        close(report[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
        ASSERT_EQ(reported, finished) << "the writer stopped reporting";

        const Bytes file = testsupport::ReadBytes("SaveData.dat");
        ASSERT_TRUE(testsupport::SaveFileIsWhole(file)) << file.size() << " bytes";
        // Read back as the game would: accepted, all of one write of this
        // writer, and no older than its last write reported finished.
        ASSERT_EQ(ReadSaveData(), 0);
        const int held = WriteHeld();
        ASSERT_NE(held, -1) << "the records come from more than one write";
        EXPECT_GE(held, firstWrite + finished - 1);
        EXPECT_LT(held, firstWrite + kWritesPerWriter);
        writesLeft.insert(held);
    }
    // Every kill left its own writer's save behind.
    EXPECT_EQ(writesLeft.size(), static_cast<size_t>(kills));
}

}  // namespace
