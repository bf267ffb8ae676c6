// A started library in a fresh directory, with or without a pretend audio
// device whose output the tests read back.
#ifndef KELMARIS_TESTS_PLATFORM_SOUND_LIBRARY_WITH_SOUND_H
#define KELMARIS_TESTS_PLATFORM_SOUND_LIBRARY_WITH_SOUND_H

#include <gtest/gtest.h>

#include "platform/backend/headless/headless.h"
#include "platform/platform.h"
#include "platform/sound/limiter.h"
#include "tests/platform_sound/sound_fixtures.h"

class LibraryWithSound : public ::testing::Test {
protected:
    void StartLibrary(bool device) {
        headless::Reset();
        headless::SetAudioDevice(device, 20);
        ASSERT_EQ(InitLibrary(), 0);
        started_ = true;
    }
    void TearDown() override {
        if (started_) EndLibrary();
    }

    static const std::vector<int16_t>& Audio() { return headless::CapturedAudio(); }
    // The frame of the capture where a sound started now is heard: the
    // limiter holds the mix back by its look-ahead.
    static size_t MixedFrames() { return Audio().size() / 2 + kel::sound::Limiter::kDelayFrames; }

    soundtest::SoundDir dir_;  // made before the library starts, so its logs land here

private:
    bool started_ = false;
};

#endif
