// The speed and load figures in the caption and the overlay text.
#include <string>
#include <vector>

#include "tests/frame/frame_fixture.h"

namespace {

// The caption texts in the order they were set; their number tells how many times the figures were
// updated.
std::vector<std::string> Captions()
{
    std::vector<std::string> captions;
    for (const headless::Event& event : headless::LogOf("caption")) {
        captions.push_back(event.detail);
    }
    return captions;
}

TEST_F(FrameTest, FirstUpdateShowsOneFrameAndNoWork)
{
    Start(0, 0, 0);
    EndFrame();
    // An update counts its own frame but not yet that frame's work, hence 2% speed and 0% load.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Kelmaris [S:2% P:0%]"}));
    EXPECT_EQ(headless::Caption(), "Kelmaris [S:2% P:0%]");
    EXPECT_STREQ(OverlayText, "S:2% P:0%");
}

TEST_F(FrameTest, SteadySlowFramesShowTheirSpeedAndLoad)
{
    Start(0, 0, 0);
    // 25 ms of work a frame, nothing else: 40 frames in every second.
    headless::SetNowMs(100000);
    headless::SetPumpCostMs(0);
    headless::SetFrameWorkMs(25);
    // Frame 201 comes 5000 ms after the first, which gives the first update and five more.
    WaitFrames(40 * 5 + 1);

    std::vector<std::string> captions = Captions();
    ASSERT_EQ(captions.size(), 6u);
    EXPECT_EQ(captions[0], "Kelmaris [S:2% P:0%]");
    // The first full second still carries the first frame's 1000 ms.
    EXPECT_EQ(captions[1], "Kelmaris [S:80% P:246%]");
    for (size_t i = 2; i < captions.size(); i++) {
        // 40 of 50 frames is 80%, and 25 ms of work in a 20 ms frame is 125%.
        EXPECT_EQ(captions[i], "Kelmaris [S:80% P:125%]") << i;
    }
}

TEST_F(FrameTest, FiguresAreClampedToThreeDigits)
{
    struct Case {
        int framesBefore;
        int workSumBefore;
        const char* text;
    } cases[] = {
        {0, 5000, "S:2% P:999%"},
        {499, 0, "S:999% P:0%"},
        {600, 0, "S:999% P:0%"},
        {1, -5000, "S:4% P:0%"},
    };
    for (const Case& c : cases) {
        StatFrames = c.framesBefore;
        StatWorkSum = c.workSumBefore;
        FrameWorkMs = 0;
        // No clock second equals -1, so the call below must update.
        LastSecond = -1;
        UpdatePerfStats();
        // The call adds its own frame first: 499 becomes 500, or 1000%, shown as 999. A negative
        // work sum shows as 0.
        EXPECT_STREQ(OverlayText, c.text);
        EXPECT_EQ(std::string(CaptionText), std::string("Kelmaris [") + c.text + "]");
        EXPECT_EQ(StatFrames, 0);
        EXPECT_EQ(StatWorkSum, 0);
    }
}

TEST_F(FrameTest, NoUpdateWithinTheSameSecond)
{
    Start(0, 0, 0);
    headless::SetNowMs(100000);
    WaitFrames(10);  // 200 ms of idle frames
    EXPECT_EQ(Captions().size(), 1u);
    // The first frame updated and cleared the count; the other nine are waiting for the next
    // second.
    EXPECT_EQ(StatFrames, 9);
}

}  // namespace
