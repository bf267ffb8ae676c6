// The library started in a fresh working directory whose dat/ is the built
// data, with a pretend audio device that keeps what the mixer makes, and
// the measures the tests take of it.
#ifndef KELMARIS_TESTS_SOUND_LEVELS_GAME_SOUND_FIXTURE_H
#define KELMARIS_TESTS_SOUND_LEVELS_GAME_SOUND_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "tests/support/work_folder.h"

namespace soundlevels {

class GameSoundTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh start of the library that keeps up to maxSeconds of sound;
    // with assets, also the sprite sheets and effects as the game loads them.
    void Start(int maxSeconds, bool assets);
    void Stop();

private:
    std::unique_ptr<testsupport::WorkFolder> folder_;
    bool started_ = false;
};

// Interleaved stereo at 44100 Hz, from a frame to the end of the capture.
const int16_t* CapturedFrom(size_t frame);
size_t CapturedFrames();

double RmsDb(const int16_t* stereo, size_t frames);
int Peak(const int16_t* stereo, size_t frames);
// The longest run of equal samples on one side at 90 % of full scale or
// more: what cutting a wave at a level leaves at its top.
int LongestFlatTop(const int16_t* stereo, size_t frames);

}  // namespace soundlevels

#endif
