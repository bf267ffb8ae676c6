/*
 * Runs the game library on the headless backend and measures the sound it leaves there. SetUp
 * prepares the work folder, Start resets the backend and boots the library, and the free functions
 * then read the captured samples. The capture interleaves two sides, so one frame is two values
 * and every frame count is doubled to index it.
 */
#include "tests/sound_levels/game_sound_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/backend/headless/headless.h"
#include "platform/platform.h"
#include "tests/support/game_start.h"

namespace soundlevels {

void GameSoundTest::SetUp()
{
    if (!std::filesystem::exists(std::filesystem::path(KELMARIS_DAT_DIR) / "GRchrdt.dat")) {
        GTEST_SKIP() << "no data files built under " << KELMARIS_DAT_DIR;
    }
    folder_ = std::make_unique<testsupport::WorkFolder>();
    folder_->LinkData();
}

void GameSoundTest::TearDown()
{
    // The library ends before its working folder goes. After a skipped SetUp both steps do
    // nothing.
    Stop();
    folder_.reset();
}

void GameSoundTest::Start(int maxSeconds, bool assets)
{
    Stop();
    // The clock goes on from where it was: the frame pacing remembers the
    // end of its last frame.
    const uint32_t now = headless::NowMs();
    headless::Reset();
    headless::SetNowMs(now);
    headless::SetAudioDevice(true, maxSeconds);
    if (assets) {
        ASSERT_TRUE(testsupport::StartLikeWinMain());
    } else {
        ASSERT_EQ(InitLibrary(), 0);
    }
    // Set only after a successful start, since a failed assertion returns earlier; Stop then
    // leaves EndLibrary alone.
    started_ = true;
}

void GameSoundTest::Stop()
{
    if (started_) EndLibrary();
    started_ = false;
}

const int16_t* CapturedFrom(size_t frame)
{
    return headless::CapturedAudio().data() + 2 * frame;
}

size_t CapturedFrames()
{
    return headless::CapturedAudio().size() / 2;
}

double RmsDb(const int16_t* stereo, size_t frames)
{
    double sum = 0;
    for (size_t i = 0; i < 2 * frames; i++) sum += static_cast<double>(stereo[i]) * stereo[i];
    // Zero frames divide by 2 instead of 0, and the 1e-12 keeps silence at -240 dB instead of
    // minus infinity. A steady 16384 gives about -6 dB.
    return 20 * std::log10(std::sqrt(sum / (2.0 * std::max<size_t>(frames, 1))) / 32768.0 + 1e-12);
}

int Peak(const int16_t* stereo, size_t frames)
{
    int peak = 0;
    for (size_t i = 0; i < 2 * frames; i++) peak = std::max(peak, std::abs(static_cast<int>(stereo[i])));
    return peak;
}

int LongestFlatTop(const int16_t* stereo, size_t frames)
{
    int longest = 0;
    for (int c = 0; c < 2; c++) {
        int run = 1;
        for (size_t f = 1; f < frames; f++) {
            const int v = stereo[2 * f + c];
            // The threshold is 29491 in integer arithmetic. Three samples of 30000 in a row give
            // 3, while a lone peak leaves the result at 0.
            const bool flat = v == stereo[2 * (f - 1) + c] && std::abs(v) >= 32768 * 9 / 10;
            run = flat ? run + 1 : 1;
            if (flat) longest = std::max(longest, run);
        }
    }
    return longest;
}

}  // namespace soundlevels
