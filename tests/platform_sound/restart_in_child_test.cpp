// A process that has started and ended the library once can still start it
// in a child made by fork, as the tests of whole game runs do: the SoundFont
// is loaded again there without waiting on helper threads the child does
// not have.
#include <gtest/gtest.h>

#include "platform/backend/headless/headless.h"
#include "platform/platform.h"
#include "platform/sound/midi_synth.h"
#include "tests/platform_sound/sound_fixtures.h"

namespace {

enum { CHILD_SYNTH_READY = 0, CHILD_START_FAILED = 3, CHILD_NO_SYNTH = 4 };

TEST(RestartInChild, TheLibraryStartsWithItsMusicInAChildAfterTheParentHadIt) {
    soundtest::SoundDir dir;
    headless::Reset();
    ASSERT_EQ(InitLibrary(), 0);
    // The parent loaded the SoundFont itself, so the child's load is a second one.
    ASSERT_NE(kel::sound::midi::Synth(), nullptr);
    EndLibrary();

    headless::ChildResult result = headless::RunChild([] {
        headless::Reset();
        if (InitLibrary() != 0) return static_cast<int>(CHILD_START_FAILED);
        const bool synth = kel::sound::midi::Synth() != nullptr;
        EndLibrary();
        return static_cast<int>(synth ? CHILD_SYNTH_READY : CHILD_NO_SYNTH);
    });
    EXPECT_EQ(result.exitCode, CHILD_SYNTH_READY);

    // And the parent can start it once more after the child.
    headless::Reset();
    ASSERT_EQ(InitLibrary(), 0);
    EXPECT_NE(kel::sound::midi::Synth(), nullptr);
    EndLibrary();
}

}  // namespace
