// A started headless library in a working folder of its own, and the frame
// step's globals back at their process-start values.
#ifndef KELMARIS_TESTS_FRAME_FRAME_FIXTURE_H
#define KELMARIS_TESTS_FRAME_FRAME_FIXTURE_H

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "frame/frame.h"
#include "frame/frame_state.h"
#include "frame/perf_stats.h"
#include "platform/backend/headless/headless.h"
#include "platform/platform.h"
#include "tests/support/work_folder.h"

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::make_unique<testsupport::WorkFolder>();
        headless::Reset();
        ResetFrameGlobals();
    }
    void TearDown() override
    {
        headless::Reset();
        folder_.reset();
    }

    // Starts the library in the standard 320x240 or the enlarged 640x480
    // screen and sets up the display as start-up does.
    void Start(int enlarged, int rateIndex, int overlay)
    {
        ChangeWindowMode(1);
        if (enlarged == 0) {
            ASSERT_EQ(SetScreenMode(320, 240, 16, 60), 0);
        }
        ASSERT_EQ(InitLibrary(), 0);
        ASSERT_EQ(SetupDisplay(enlarged, rateIndex, overlay), 0);
    }

    static void ResetFrameGlobals()
    {
        std::memset(KeyState, 0, sizeof KeyState);
        PresentInterval = 1;
        PresentSkip = 0;
        Enlarged = 0;
        WorkScreen = -1;
        OverlayOn = 0;
        OverlayFont = -1;
        FrameWorkMs = 0;
        LastFrameTick = 0;
        StatFrames = 0;
        StatWorkSum = 0;
        LastSecond = -1;
        SpeedPercent = 0;
        LoadPercent = 0;
        OverlayText[0] = '\0';
        CaptionText[0] = '\0';
    }

    std::unique_ptr<testsupport::WorkFolder> folder_;
};

#endif
