// Whole programs in a child: exit codes, signals, and what comes back.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "platform/backend/backend.h"
#include "platform/backend/headless/headless.h"
#include "platform/library/event_log.h"
#include "platform/platform.h"

namespace {

// Runs small program bodies through headless::RunChild and checks what the parent gets back: the
// exit code, the event log, the last picture and the counts. The bodies act on the child's own
// headless state, so resetting before each test is enough to give the parent a known record to
// compare.
class RunChild : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }
};

struct ExitCase {
    const char* name;
    // A plain function pointer, so the bodies must be lambdas without captures.
    int (*body)();
    int expected;
};

TEST_F(RunChild, ExitCodesAsTheProcessEnds) {
    const ExitCase cases[] = {
        {"returns 3", [] { return 3; }, 3},
        {"exit 0",
         [] {
             std::exit(0);
             return 9;
         },
         0},
        {"exit -1",
         [] {
             // A wait status keeps only the low 8 bits, which would read 255; the test demands the
             // full -1.
             std::exit(-1);
             return 9;
         },
         -1},
        {"abort",
         [] {
             std::abort();
             return 9;
         },
         128 + SIGABRT},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Death by a signal is reported as 128 plus its number.
        EXPECT_EQ(headless::RunChild(c.body).exitCode, c.expected);
    }
}

TEST_F(RunChild, LogPictureAndCountsComeBack) {
    headless::ChildResult result = headless::RunChild([] {
        char keys[256];
        GetKeyStateTable(keys);
        kel::eventlog::Record("music-start", "dat/title.mid|3");
        // The first read ended frame 0, so the event above belongs to frame 1; this one brings the
        // count to 2.
        GetKeyStateTable(keys);
        const uint32_t pixels[2] = {0x00FF00, 0x0000FF};
        kel::backend::Present(pixels, 2, 1, 8);
        std::exit(0);
        return 1;
    });
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.frames, 2);
    EXPECT_EQ(result.presentCount, 1);
    ASSERT_EQ(result.lastPresented.width, 2);
    EXPECT_EQ(result.lastPresented.At(1, 0), 0x0000FFu);
    ASSERT_EQ(result.log.size(), 2u);
    EXPECT_EQ(result.log[0].kind, "music-start");
    EXPECT_EQ(result.log[0].detail, "dat/title.mid|3");
    EXPECT_EQ(result.log[0].frame, 1);
    EXPECT_EQ(result.log[1].kind, "exit");
    EXPECT_EQ(result.log[1].detail, "0");
    // The parent's own record is untouched by the child.
    EXPECT_TRUE(headless::Log().empty());
    EXPECT_EQ(headless::FrameNumber(), 0);
}

}  // namespace
