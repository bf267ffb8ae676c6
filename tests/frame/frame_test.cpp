// The frame end step: present phases, pacing, the overlay, the enlarged
// stretch, the key read and the two ways the program ends.
#include <string>

#include "tests/frame/frame_fixture.h"
#include "tests/support/files.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

// Covers the whole 320x240 picture, so a pixel that is not this colour at the next present was
// drawn or altered afterwards. In the enlarged mode the same coordinates fill the work screen.
void FillPicture(uint32_t rgb)
{
    DrawBox(0, 0, 320, 240, GetColorValue((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF), 1);
}

// A rate index passed to SetupDisplay and the number of EndFrame calls per present it must lead
// to.
struct PresentCase {
    int rateIndex;
    int interval;
};

// FrameTest derives from the plain gtest fixture, so the parameter comes in through
// WithParamInterface while the folder and the global resets are kept.
class PresentPhase : public FrameTest, public ::testing::WithParamInterface<PresentCase> {};

TEST_P(PresentPhase, PresentsOnEveryIntervalthFrameFromTheFirst)
{
    Start(0, GetParam().rateIndex, 0);
    EXPECT_EQ(PresentInterval, GetParam().interval);
    for (int call = 1; call <= 30; call++) {
        EndFrame();
        // Integer division counts the presents due so far. With interval 5, calls 1 to 4 give 0,
        // call 5 gives 1 and call 30 gives 6, so the first shown frame is the interval-th one.
        ASSERT_EQ(headless::PresentCount(), call / GetParam().interval) << "frame " << call;
    }
    // The frames go on being paced and read whether or not they are shown.
    EXPECT_EQ(headless::FrameNumber(), 30);
}

// Index 7 lies outside the list's four items.
INSTANTIATE_TEST_SUITE_P(, PresentPhase,
                         ::testing::Values(PresentCase{0, 1}, PresentCase{1, 2}, PresentCase{2, 5}, PresentCase{3, 10},
                                           PresentCase{7, 1}),
                         [](const ::testing::TestParamInfo<PresentCase>& info) {
                             return "rate" + std::to_string(info.param.rateIndex) + "_every" +
                                    std::to_string(info.param.interval);
                         });

TEST_F(FrameTest, FirstFrameCountsAsASecondOfWork)
{
    Start(0, 0, 0);
    headless::SetNowMs(5000000);
    EndFrame();
    // LastFrameTick is still 0 here, so the raw difference is 5000000 ms and the measurement is
    // capped at 1000. That is already past the 20 ms frame, which leaves nothing to sleep.
    EXPECT_EQ(FrameWorkMs, 1000);
    EXPECT_EQ(headless::TotalSleptMs(), 0);
    EXPECT_EQ(headless::PumpCount(), 1);
    EXPECT_EQ(LastFrameTick, 5000001);  // a new reading, after the one pump
}

struct PacingCase {
    const char* name;
    uint32_t stamp;  // LastFrameTick of the previous frame
    int workMs;      // clock at the measurement, minus the stamp
    int measuredMs;  // FrameWorkMs
    int sleptMs;
    int pumps;
    int endsAfterMs;  // the new stamp, minus the old one
};

class Pacing : public FrameTest, public ::testing::WithParamInterface<PacingCase> {};

// A frame sleeps until 18 ms after the old stamp, then pumps until 20 ms, with at least one pump
// even when it is late. Work of 5 ms sleeps 13 and pumps twice; work of 35 ms pumps once and ends
// at 36. A clock 5 ms behind the stamp measures as 1000, so it skips the sleep and needs 25 pumps
// to get from -5 to 20.
TEST_P(Pacing, SleepsTo18AndPumpsTo20)
{
    const PacingCase& c = GetParam();
    Start(0, 0, 0);
    headless::SetNowMs(c.stamp);
    // The stamp is kept as a signed int, so 0xFFFFFFFE is stored as -2.
    LastFrameTick = static_cast<int>(c.stamp);
    headless::SetNowMs(c.stamp + static_cast<uint32_t>(c.workMs));
    int pumpsBefore = headless::PumpCount();

    EndFrame();
    EXPECT_EQ(FrameWorkMs, c.measuredMs);
    EXPECT_EQ(headless::TotalSleptMs(), c.sleptMs);
    EXPECT_EQ(headless::PumpCount() - pumpsBefore, c.pumps);
    // Unsigned subtraction keeps the difference right across the wrap: from 0xFFFFFFFE to 18 is 20
    // ms.
    EXPECT_EQ(static_cast<uint32_t>(LastFrameTick) - c.stamp, static_cast<uint32_t>(c.endsAfterMs));
}

// Each pump costs 1 virtual millisecond.
INSTANTIATE_TEST_SUITE_P(, Pacing,
                         ::testing::Values(PacingCase{"idle", 100000, 0, 0, 18, 2, 20},
                                           PacingCase{"work5", 100000, 5, 5, 13, 2, 20},
                                           PacingCase{"work18", 100000, 18, 18, 0, 2, 20},
                                           PacingCase{"work19", 100000, 19, 19, 0, 1, 20},
                                           PacingCase{"work35", 100000, 35, 35, 0, 1, 36},
                                           PacingCase{"work1000", 100000, 1000, 1000, 0, 1, 1001},
                                           PacingCase{"stall", 100000, 1001, 1000, 0, 1, 1002},
                                           PacingCase{"clockBehind", 100000, -5, 1000, 0, 25, 20},
                                           PacingCase{"wrap", 0xFFFFFFFEu, 5, 5, 13, 2, 20}),
                         [](const ::testing::TestParamInfo<PacingCase>& info) { return std::string(info.param.name); });

TEST_F(FrameTest, DrawStateIsResetEveryFrame)
{
    Start(0, 0, 0);
    // Either setting, if it outlived EndFrame, would keep the white fill below from showing as
    // white.
    SetDrawBlendMode(BLEND_ALPHA, 0);
    SetDrawBrightness(0, 0, 0);
    EndFrame();
    FillPicture(kWhite);
    EndFrame();
    EXPECT_EQ(headless::LastPresented().At(160, 120), kWhite);
}

TEST_F(FrameTest, OverlayBoxInTheStandardMode)
{
    Start(0, 0, 1);
    ASSERT_NE(OverlayFont, -1);
    FillPicture(kWhite);
    EndFrame();
    // 50 frames in a second count as 100%, so the single frame counted so far gives 2%.
    EXPECT_STREQ(OverlayText, "S:2% P:0%");
    const headless::Picture& shown = headless::LastPresented();
    ASSERT_EQ(shown.width, 320);
    // The last pixel of the 78x12 box; the two white checks below lie just outside its right and
    // bottom edges.
    EXPECT_EQ(shown.At(77, 11), kBlack);
    EXPECT_EQ(shown.At(70, 2), kBlack);  // past the text, still the box
    EXPECT_EQ(shown.At(78, 0), kWhite);
    EXPECT_EQ(shown.At(0, 12), kWhite);
    int lit = 0;
    for (int y = 0; y < 12; y++) {
        for (int x = 0; x < 78; x++) {
            lit += shown.At(x, y) != kBlack;
        }
    }
    EXPECT_GT(lit, 20);  // the figures themselves
}

TEST_F(FrameTest, EnlargedModeStretchesTheWorkScreenWithTheOverlay)
{
    Start(1, 0, 1);
    ASSERT_NE(WorkScreen, -1);
    FillPicture(kWhite);
    // The right and bottom edges are exclusive, so this is one red pixel, which the stretch must
    // turn into exactly the 2x2 block at (400,200).
    DrawBox(200, 100, 201, 101, GetColorValue(255, 0, 0), 1);
    EndFrame();
    const headless::Picture& shown = headless::LastPresented();
    ASSERT_EQ(shown.width, 640);
    ASSERT_EQ(shown.height, 480);
    // The overlay is drawn before the stretch, so its 78x12 box comes out as 156x24.
    EXPECT_EQ(shown.At(155, 23), kBlack);
    EXPECT_EQ(shown.At(140, 4), kBlack);
    EXPECT_EQ(shown.At(156, 0), kWhite);
    EXPECT_EQ(shown.At(0, 24), kWhite);
    for (auto [x, y] : {std::pair{400, 200}, {401, 200}, {400, 201}, {401, 201}}) {
        EXPECT_EQ(shown.At(x, y), 0xFF0000u) << x << "," << y;
    }
    EXPECT_EQ(shown.At(402, 200), kWhite);
    EXPECT_EQ(shown.At(400, 202), kWhite);

    // Drawing goes on into the work screen, not the visible screen.
    FillPicture(kBlack);
    EndFrame();
    EXPECT_EQ(headless::LastPresented().At(400, 300), kBlack);
}

TEST_F(FrameTest, KeysChangeOnlyAtTheEndOfAFrame)
{
    Start(0, 0, 0);
    headless::PressKey(1, 0x2C);
    headless::ReleaseKey(3, 0x2C);
    int seen[5];
    for (int& down : seen) {
        EndFrame();
        down = KeyState[0x2C];
    }
    // Frame numbers start at 0 and the key read closes the frame: the press at 1 shows after the
    // second EndFrame, the release at 3 after the fourth.
    EXPECT_EQ(std::vector<int>(seen, seen + 5), (std::vector<int>{0, 1, 1, 0, 0}));
}

TEST_F(FrameTest, WaitFramesRunsExactlyNFrames)
{
    Start(0, 0, 0);
    // Zero and negative counts must return without even a pump.
    for (int n : {0, -1, -100}) {
        WaitFrames(n);
        EXPECT_EQ(headless::FrameNumber(), 0) << n;
        EXPECT_EQ(headless::PumpCount(), 0) << n;
    }
    WaitFrames(7);
    EXPECT_EQ(headless::FrameNumber(), 7);
}

TEST_F(FrameTest, ClosedWindowEndsTheFrameBeforeItsKeyRead)
{
    headless::ChildResult result = headless::RunChild([this] {
        Start(0, 0, 0);
        headless::CloseWindowAt(3);
        WaitFrames(10);
        // Reached only if WaitFrames returns; exit code 0 shows that the program ended inside it.
        return 99;
    });
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.frames, 3);        // the fourth frame read no keys
    // The present comes before the check for the closed window, and the key read after it, so the
    // last frame counts here but not in frames.
    EXPECT_EQ(result.presentCount, 4);  // but was presented
    EXPECT_NE(testsupport::ReadText("AppLog.txt").find("library end"), std::string::npos);
}

TEST_F(FrameTest, EscEndsTheFrameAfterItsKeyRead)
{
    headless::ChildResult result = headless::RunChild([this] {
        Start(0, 0, 0);
        headless::PressKey(2, 0x01);
        WaitFrames(10);
        return 99;
    });
    EXPECT_EQ(result.exitCode, 0);
    // Frame 2 is the third frame. It reads the key before ending the program, so unlike the frame
    // of a closed window it is counted.
    EXPECT_EQ(result.frames, 3);
    EXPECT_NE(testsupport::ReadText("AppLog.txt").find("library end"), std::string::npos);
}

}  // namespace
