// Library start and end: the screen it opens from the requests, failures on
// request, the caption, AppLog.txt, the second-copy lock and random numbers.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/backend/headless/headless.h"
#include "platform/platform.h"
#include "tests/support/work_folder.h"

namespace {

class Library : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }
    void TearDown() override { headless::Reset(); }
    testsupport::WorkFolder dir_;
};

struct ModeCase {
    bool windowRequested;
    bool standardRequested;
    int width;
    int height;
};

TEST_F(Library, OpensTheScreenTheRequestsAskFor) {
    // The four buttons of the settings window.
    const ModeCase cases[] = {
        {false, true, 320, 240},
        {false, false, 640, 480},
        {true, true, 320, 240},
        {true, false, 640, 480},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.windowRequested << " standard " << c.standardRequested);
        headless::Reset();
        if (c.windowRequested) {
            ASSERT_EQ(ChangeWindowMode(1), 0);
        }
        if (c.standardRequested) {
            ASSERT_EQ(SetScreenMode(320, 240, 16, -1), 0);
        }
        EXPECT_FALSE(headless::Display().open);
        ASSERT_EQ(InitLibrary(), 0);
        headless::DisplayInfo display = headless::Display();
        EXPECT_TRUE(display.open);
        EXPECT_EQ(display.width, c.width);
        EXPECT_EQ(display.height, c.height);
        EXPECT_EQ(display.windowed, c.windowRequested);
        EXPECT_EQ(EndLibrary(), 0);
        EXPECT_FALSE(headless::Display().open);
    }
}

TEST_F(Library, ScreenSizesOtherThanTheTwoAreRefused) {
    EXPECT_EQ(SetScreenMode(800, 600, 16, -1), -1);
    EXPECT_EQ(SetScreenMode(640, 480, 16, -1), 0);
}

TEST_F(Library, RequestedFailuresLeaveNothingOpen) {
    for (const char* operation : {"ChangeWindowMode", "SetScreenMode", "InitLibrary"}) {
        SCOPED_TRACE(operation);
        headless::Reset();
        headless::FailOperation(operation);
        int window = ChangeWindowMode(1);
        int screen = SetScreenMode(320, 240, 16, -1);
        int init = InitLibrary();
        EXPECT_EQ(window, std::string(operation) == "ChangeWindowMode" ? -1 : 0);
        EXPECT_EQ(screen, std::string(operation) == "SetScreenMode" ? -1 : 0);
        EXPECT_EQ(init, std::string(operation) == "InitLibrary" ? -1 : 0);
        if (init == -1) {
            EXPECT_FALSE(headless::Display().open);
        }
    }
}

TEST_F(Library, CaptionIsConvertedAndReachesTheWindowOnceItExists) {
    // "ケルマリス" in Shift-JIS, then the statistics' form of caption.
    const char title[] = "\x83\x50\x83\x8B\x83\x7D\x83\x8A\x83\x58";
    ASSERT_EQ(SetMainWindowText(title), 0);
    EXPECT_EQ(headless::Caption(), "") << "no window yet";
    ASSERT_EQ(InitLibrary(), 0);
    EXPECT_EQ(headless::Caption(), "ケルマリス");
    SetMainWindowText("Kelmaris [S:100% P:23%]");
    EXPECT_EQ(headless::Caption(), "Kelmaris [S:100% P:23%]");

    auto captions = headless::LogOf("caption");
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0].detail, "ケルマリス");
    EXPECT_EQ(captions[1].detail, "Kelmaris [S:100% P:23%]");
}

TEST_F(Library, CaptionKeepsWholeCharactersUpTo256Bytes) {
    std::string longText(255, 'a');
    longText += "\x83\x50";  // a two-byte character across the limit
    ASSERT_EQ(InitLibrary(), 0);
    SetMainWindowText(longText.c_str());
    EXPECT_EQ(headless::Caption(), std::string(255, 'a'));
    // A broken byte shows as a mark, not as nothing.
    SetMainWindowText("A\x83");
    EXPECT_EQ(headless::Caption(), "A?");
}

TEST_F(Library, AppLogIsEmptiedAtStartAndTellsOfTheScreen) {
    {
        std::ofstream old("AppLog.txt");
        old << "a line of the previous run\n";
    }
    ASSERT_EQ(SetScreenMode(320, 240, 16, -1), 0);
    ASSERT_EQ(InitLibrary(), 0);
    std::string log = testsupport::ReadText("AppLog.txt");
    EXPECT_EQ(log.find("previous run"), std::string::npos);
    EXPECT_NE(log.find("320x240"), std::string::npos) << log;

    // Later lines go to the same file wherever the process has moved since.
    {
        testsupport::WorkFolder elsewhere;
        ASSERT_EQ(EndLibrary(), 0);
        EXPECT_FALSE(std::filesystem::exists("AppLog.txt"));
    }
    EXPECT_GT(testsupport::ReadText("AppLog.txt").size(), log.size());
}

// The first copy: a process of its own that starts the library, says so and
// runs until it is told to end.
class FirstCopy {
public:
    FirstCopy() {
        int ready[2], finish[2];
        if (pipe(ready) != 0 || pipe(finish) != 0) std::abort();
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            close(finish[1]);
            char started = InitLibrary() == 0 ? 'y' : 'n';
            (void)!write(ready[1], &started, 1);
            char ignored;
            (void)!read(finish[0], &ignored, 1);
            EndLibrary();
            _exit(0);
        }
        close(ready[1]);
        close(finish[0]);
        finish_ = finish[1];
        char started = 'n';
        started_ = read(ready[0], &started, 1) == 1 && started == 'y';
        close(ready[0]);
    }
    ~FirstCopy() { End(); }
    bool Started() const { return started_; }
    void End() {
        if (pid_ <= 0) return;
        close(finish_);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int finish_ = -1;
    bool started_ = false;
};

TEST_F(Library, ASecondCopyInTheSameFolderEndsWithExitCodeZero) {
    auto secondCopy = [] { return InitLibrary() == 0 ? 7 : 3; };
    FirstCopy first;
    ASSERT_TRUE(first.Started());
    EXPECT_EQ(headless::RunChild(secondCopy).exitCode, 0);

    // Once the first copy has ended, the next one starts.
    first.End();
    EXPECT_EQ(headless::RunChild(secondCopy).exitCode, 7);
}

// The headless backend keeps the lock in the working folder, so tests that
// run side by side, each in a folder of its own, never stop one another.
TEST_F(Library, HeadlessCopiesInFoldersOfTheirOwnNeverMeet) {
    FirstCopy first;
    ASSERT_TRUE(first.Started());
    testsupport::WorkFolder elsewhere;
    EXPECT_EQ(headless::RunChild([] { return InitLibrary() == 0 ? 7 : 3; }).exitCode, 7);
}

TEST_F(Library, RandomNumbersAreUniformInRangeAndFollowTheSeed) {
    EXPECT_EQ(GetRandomUpTo(0), 0);
    EXPECT_EQ(GetRandomUpTo(-5), 0);

    headless::SetRandomSeed(1234);
    ASSERT_EQ(InitLibrary(), 0);
    std::vector<int> first;
    int counts[4] = {};
    for (int i = 0; i < 4000; ++i) {
        int r = GetRandomUpTo(3);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 3);
        ++counts[r];
        if (i < 20) first.push_back(r);
    }
    for (int count : counts) EXPECT_NEAR(count, 1000, 150);

    EndLibrary();
    ASSERT_EQ(InitLibrary(), 0);
    std::vector<int> again;
    for (int i = 0; i < 20; ++i) again.push_back(GetRandomUpTo(3));
    EXPECT_EQ(first, again);
}

}  // namespace
