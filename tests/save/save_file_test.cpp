// "SaveData.dat": the byte layout, the checksum, the resets, read-only files,
// writes that fail without costing the old save, and saves in folders the
// player cannot write to.
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "save/save_data.h"
#include "tests/support/work_folder.h"

namespace fs = std::filesystem;
using testsupport::Bytes;

namespace {

constexpr int kFileSize = 849;

Bytes ZeroSave()
{
    Bytes file(kFileSize, 0);
    file[1] = file[2] = file[3] = 0xFF;
    return file;
}

// Puts the checksum that matches the other bytes into offsets 1 to 3.
void Seal(Bytes& file)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < file.size() && i < kFileSize; i++) {
        if (i < 1 || i > 3) {
            sum += file[i];
        }
    }
    uint32_t checksum = 16777215u - sum;
    file[1] = checksum & 0xFF;
    file[2] = (checksum >> 8) & 0xFF;
    file[3] = (checksum >> 16) & 0xFF;
}

void ScrambleMemory()
{
    Progress = 7;
    for (int s = 0; s < 13; s++) {
        for (int t = 0; t < 13; t++) {
            BestTime[s][t] = 100 + s;
            BestScore[s][t] = 5000 + t;
        }
    }
}

bool MemoryIsZero()
{
    if (Progress != 0) {
        return false;
    }
    for (int s = 0; s < 13; s++) {
        for (int t = 0; t < 13; t++) {
            if (BestTime[s][t] != 0 || BestScore[s][t] != 0) {
                return false;
            }
        }
    }
    return true;
}

// Every test works in a fresh folder of its own.
class SaveFile : public ::testing::Test {
protected:
    void SetUp() override { ScrambleMemory(); }
    testsupport::WorkFolder folder_;
};

TEST_F(SaveFile, MissingFileIsCreatedAllZero)
{
    EXPECT_EQ(ReadSaveData(), 0);
    EXPECT_TRUE(MemoryIsZero());
    EXPECT_EQ(SaveChecksum, 16777215);
    EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), ZeroSave());
}

TEST_F(SaveFile, WrittenBytesFollowTheLayout)
{
    Progress = 0;
    for (int s = 0; s < 13; s++) {
        for (int t = 0; t < 13; t++) {
            BestTime[s][t] = BestScore[s][t] = 0;
        }
    }
    Progress = 1;
    BestTime[0][0] = 1234;
    ASSERT_EQ(WriteSaveData(), 0);
    Bytes expected(kFileSize, 0);
    Bytes head = {0x01, 0x28, 0xFF, 0xFF, 0xD2, 0x04};
    std::copy(head.begin(), head.end(), expected.begin());
    EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), expected);
    EXPECT_EQ(SaveChecksum, 16777215 - 215);
    EXPECT_FALSE(fs::exists("SaveData.dat.tmp"));

    // The last record, stage 12 with tank 12, ends the file; values keep
    // only the bytes of their fields.
    Progress = 13;
    BestTime[12][12] = 0x0BB8;     // 3000
    BestScore[12][12] = 999999;    // 0F 42 3F
    BestScore[3][5] = 0x01020304;  // only 02 03 04 fit
    ASSERT_EQ(WriteSaveData(), 0);
    Bytes file = testsupport::ReadBytes("SaveData.dat");
    ASSERT_EQ(file.size(), static_cast<size_t>(kFileSize));
    EXPECT_EQ(file[0], 0x0D);
    EXPECT_EQ(Bytes(file.begin() + 844, file.end()), (Bytes{0xB8, 0x0B, 0x3F, 0x42, 0x0F}));
    size_t score = 6 + 5 * (13 * 3 + 5);
    EXPECT_EQ(Bytes(file.begin() + score, file.begin() + score + 3), (Bytes{0x04, 0x03, 0x02}));
}

TEST_F(SaveFile, ValidFileIsReadBack)
{
    Bytes file(kFileSize, 0);
    file[0] = 5;
    size_t record = 4 + 5 * (13 * 2 + 7);  // stage 2, tank 7
    file[record] = 0x34;
    file[record + 1] = 0x12;
    file[record + 2] = 0x56;
    file[record + 3] = 0x34;
    file[record + 4] = 0x0A;
    Seal(file);
    testsupport::WriteBytes("SaveData.dat", file);

    EXPECT_EQ(ReadSaveData(), 0);
    EXPECT_EQ(Progress, 5);
    EXPECT_EQ(BestTime[2][7], 0x1234);
    EXPECT_EQ(BestScore[2][7], 0x0A3456);
    EXPECT_EQ(BestTime[0][0], 0);
    EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), file);
}

TEST_F(SaveFile, ShortFilesReadTheirMissingBytesAsZero)
{
    // The four bytes of an all-zero save are accepted and left as they are.
    testsupport::WriteBytes("SaveData.dat", {0x00, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(ReadSaveData(), 0);
    EXPECT_TRUE(MemoryIsZero());
    EXPECT_EQ(testsupport::ReadBytes("SaveData.dat").size(), 4u);

    // A record cut in the middle keeps the bytes that are there.
    Bytes cut = {0x02, 0, 0, 0, 0x10, 0x00, 0x07};
    Seal(cut);
    testsupport::WriteBytes("SaveData.dat", cut);
    ScrambleMemory();
    EXPECT_EQ(ReadSaveData(), 0);
    EXPECT_EQ(Progress, 2);
    EXPECT_EQ(BestTime[0][0], 0x10);
    EXPECT_EQ(BestScore[0][0], 7);
    EXPECT_EQ(BestTime[0][1], 0);

    // A file that lost non-zero bytes no longer matches and is reset.
    Bytes full(kFileSize, 0);
    full[kFileSize - 1] = 9;
    Seal(full);
    full.resize(600);
    testsupport::WriteBytes("SaveData.dat", full);
    ScrambleMemory();
    EXPECT_EQ(ReadSaveData(), 0);
    EXPECT_TRUE(MemoryIsZero());
    EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), ZeroSave());
}

TEST_F(SaveFile, EmptyFileIsReplaced)
{
    testsupport::WriteBytes("SaveData.dat", {});
    EXPECT_EQ(ReadSaveData(), 0);
    EXPECT_TRUE(MemoryIsZero());
    EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), ZeroSave());
}

TEST_F(SaveFile, AnyChangedByteResetsEverything)
{
    Bytes valid(kFileSize, 0);
    valid[0] = 3;
    valid[4 + 5 * 20] = 0x50;
    valid[kFileSize - 1] = 0x01;
    Seal(valid);
    for (size_t offset : {size_t{0}, size_t{2}, size_t{4 + 5 * 20}, size_t{400}, size_t{kFileSize - 1}}) {
        SCOPED_TRACE(offset);
        Bytes damaged = valid;
        damaged[offset] ^= 0x01;
        testsupport::WriteBytes("SaveData.dat", damaged);
        ScrambleMemory();
        EXPECT_EQ(ReadSaveData(), 0);
        EXPECT_TRUE(MemoryIsZero());
        EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), ZeroSave());
    }
}

TEST_F(SaveFile, BytesPastTheLastRecordAreIgnoredUntilTheNextWrite)
{
    Bytes file(kFileSize, 0);
    file[0] = 4;
    Seal(file);
    Bytes longer = file;
    for (uint8_t extra : {0xAA, 0xBB, 0xCC}) longer.push_back(extra);
    testsupport::WriteBytes("SaveData.dat", longer);

    EXPECT_EQ(ReadSaveData(), 0);
    EXPECT_EQ(Progress, 4);
    EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), longer);
    ASSERT_EQ(WriteSaveData(), 0);
    EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), file);
}

TEST_F(SaveFile, ProgressAboveThirteenIsReadAsThirteen)
{
    Bytes file(kFileSize, 0);
    file[0] = 200;
    Seal(file);
    testsupport::WriteBytes("SaveData.dat", file);
    EXPECT_EQ(ReadSaveData(), 0);
    EXPECT_EQ(Progress, 13);
}

TEST_F(SaveFile, ReadOnlyValidFileIsKeptAndNeverReplaced)
{
    Bytes file(kFileSize, 0);
    file[0] = 6;
    Seal(file);
    testsupport::WriteBytes("SaveData.dat", file);
    chmod("SaveData.dat", 0444);

    EXPECT_EQ(ReadSaveData(), 0);
    EXPECT_EQ(Progress, 6);
    Progress = 7;
    EXPECT_EQ(WriteSaveData(), -1);
    EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), file);
    EXPECT_FALSE(fs::exists("SaveData.dat.tmp"));
}

TEST_F(SaveFile, ReadOnlyDamagedFileFailsTheStart)
{
    Bytes file(kFileSize, 0);
    file[0] = 6;  // no matching checksum
    testsupport::WriteBytes("SaveData.dat", file);
    chmod("SaveData.dat", 0444);

    EXPECT_EQ(ReadSaveData(), -1);
    EXPECT_TRUE(MemoryIsZero());
    EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), file);
}

TEST_F(SaveFile, WritesKeepTheFileMode)
{
    ASSERT_EQ(ReadSaveData(), 0);
    chmod("SaveData.dat", 0640);
    Progress = 2;
    ASSERT_EQ(WriteSaveData(), 0);
    struct stat info {};
    ASSERT_EQ(stat("SaveData.dat", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A save on disk, read, and a battle's new records in memory to write over it.
class OldSaveAndNewRecords : public SaveFile {
protected:
    void SetUp() override
    {
        SaveFile::SetUp();
        old_save_ = ZeroSave();
        old_save_[0] = 3;
        Seal(old_save_);
        testsupport::WriteBytes("SaveData.dat", old_save_);
        ASSERT_EQ(ReadSaveData(), 0);
        Progress = 4;
        BestTime[1][1] = 77;
    }
    Bytes old_save_;
};

// A write that fails on the way leaves the old save byte for byte and no
// stray temporary file.
class FailedWrite : public OldSaveAndNewRecords {};

TEST_F(FailedWrite, FullDiskLeavesTheOldSave)
{
    // Every write to /dev/full fails with "no space left".
    ASSERT_EQ(symlink("/dev/full", "SaveData.dat.tmp"), 0);
    EXPECT_EQ(WriteSaveData(), -1);
    EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), old_save_);
    EXPECT_FALSE(fs::is_symlink("SaveData.dat.tmp"));

    // The next write that can go through keeps the data of memory.
    ASSERT_EQ(WriteSaveData(), 0);
    ScrambleMemory();
    ASSERT_EQ(ReadSaveData(), 0);
    EXPECT_EQ(Progress, 4);
    EXPECT_EQ(BestTime[1][1], 77);
}

TEST_F(FailedWrite, UncreatableFileLeavesTheOldSave)
{
    fs::create_directory("SaveData.dat.tmp");
    EXPECT_EQ(WriteSaveData(), -1);
    EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), old_save_);
    EXPECT_TRUE(fs::is_directory("SaveData.dat.tmp"));
}

TEST_F(FailedWrite, FullFilesystemLeavesTheOldSave)
{
    // A one-page tmpfs, mounted in a mount namespace of a child of its own,
    // holds the old save and has no room for a second copy.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            _exit(77);
        }
        fs::create_directory("tiny");
        if (mount("tmpfs", "tiny", "tmpfs", 0, "size=4k") != 0 || chdir("tiny") != 0) {
            _exit(77);
        }
        testsupport::WriteBytes("SaveData.dat", old_save_);
        int result = WriteSaveData();
        bool kept = testsupport::ReadBytes("SaveData.dat") == old_save_;
        bool clean = !fs::exists("SaveData.dat.tmp");
        _exit(result == -1 && kept && clean ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << "no private tmpfs mount here";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A save in a folder the player cannot write to (one an installer placed):
// the player's own save is still written, in place where no new copy can be
// made, and whole by a replace wherever the folder allows it. The calls run
// in a child as the player; root, which writes anywhere, runs them as
// "nobody".
class PlayerFolder : public OldSaveAndNewRecords {
protected:
    void SetUp() override
    {
        OldSaveAndNewRecords::SetUp();
        new_save_ = ZeroSave();
        new_save_[0] = 4;
        new_save_[4 + 5 * 14] = 77;
        Seal(new_save_);
    }
    void TearDown() override
    {
        chmod(".", 0700);
        OldSaveAndNewRecords::TearDown();
    }

    static bool Root() { return geteuid() == 0; }
    static uid_t Player() { return Root() ? 65534 : geteuid(); }
    static gid_t PlayerGroup() { return Root() ? 65534 : getegid(); }

    // The folder and whatever save it holds become the player's; the folder
    // writable or not.
    void HandOver(bool folderWritable)
    {
        ASSERT_EQ(chown(".", Player(), PlayerGroup()), 0);
        if (fs::exists("SaveData.dat")) {
            ASSERT_EQ(chown("SaveData.dat", Player(), PlayerGroup()), 0);
        }
        ASSERT_EQ(chmod(".", folderWritable ? 0755 : 0555), 0);
    }

    // The call's result as the player, -1 as 255; 77 where no other user
    // can be taken here.
    static int AsPlayer(int (*call)(void))
    {
        pid_t child = fork();
        if (child == 0) {
            if (Root() && (setgroups(0, nullptr) != 0 || setresgid(PlayerGroup(), PlayerGroup(), PlayerGroup()) != 0 ||
                           setresuid(Player(), Player(), Player()) != 0)) {
                _exit(77);
            }
            _exit(call() & 0xFF);
        }
        int status = 0;
        if (child == -1 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -2;
        return WEXITSTATUS(status);
    }

    static ino_t InodeOfSave()
    {
        struct stat info {};
        return stat("SaveData.dat", &info) == 0 ? info.st_ino : 0;
    }

    Bytes new_save_;
};

TEST_F(PlayerFolder, WritesWhateverTheFolderAllowsAndNeverAReadOnlySave)
{
    struct Case {
        const char* name;
        bool folderWritable;
        bool saveExists;
        bool saveReadOnly;
        int result;
        bool written;   // new_save_ in the file, else as it was
        bool sameFile;  // written into the old file itself
    };
    const Case cases[] = {
        {"unwritable folder: in place", false, true, false, 0, true, true},
        {"writable folder: replaced whole", true, true, false, 0, true, false},
        {"unwritable folder, read-only save: kept", false, true, true, 255, false, true},
        {"writable folder, read-only save: kept", true, true, true, 255, false, true},
        {"unwritable folder, no save: none made", false, false, false, 255, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chmod(".", 0700);
        remove("SaveData.dat");
        if (c.saveExists) {
            testsupport::WriteBytes("SaveData.dat", old_save_);
            chmod("SaveData.dat", c.saveReadOnly ? 0444 : 0644);
        }
        HandOver(c.folderWritable);
        const ino_t before = InodeOfSave();

        const int result = AsPlayer(WriteSaveData);
        if (result == 77) GTEST_SKIP() << "no other user can be taken here";
        EXPECT_EQ(result, c.result);
        if (c.saveExists) {
            EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), c.written ? new_save_ : old_save_);
            EXPECT_EQ(InodeOfSave() == before, c.sameFile);
        } else {
            EXPECT_FALSE(fs::exists("SaveData.dat"));
        }
        EXPECT_FALSE(fs::exists("SaveData.dat.tmp"));
    }
}

TEST_F(PlayerFolder, ADamagedSaveInAnUnwritableFolderIsResetSilently)
{
    Bytes damaged = old_save_;
    damaged[100] ^= 0x10;
    testsupport::WriteBytes("SaveData.dat", damaged);
    HandOver(false);

    const int result = AsPlayer(ReadSaveData);
    if (result == 77) GTEST_SKIP() << "no other user can be taken here";
    EXPECT_EQ(result, 0);
    EXPECT_EQ(testsupport::ReadBytes("SaveData.dat"), ZeroSave());
}

}  // namespace
