// Without a sound device the game runs silent and says so in its log; the
// terminal it was started from stays quiet.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backend/backend.h"
#include "tests/support/work_folder.h"

namespace {

void Mix(int16_t*, int) {}

TEST(NoSoundDevice, OpeningFailsWithAReasonAndPrintsNothing) {
    testsupport::WorkFolder folder;
    const std::filesystem::path dir = folder.Path();
    // An ALSA whose default device names one that does not exist, as on a
    // machine without a sound card: ALSA's own error lines come out then.
    const std::filesystem::path config = dir / "asound.conf";
    std::ofstream(config) << "pcm.!default { type plug slave.pcm \"kelmaris_no_such_device\" }\n";
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);

    const std::filesystem::path terminal = dir / "stderr.txt";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int file = open(terminal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    dup2(file, STDERR_FILENO);
    std::string whyNot;
    const bool opened = kel::backend::OpenAudio(44100, Mix, &whyNot);
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(file);
    close(saved);
    if (opened) kel::backend::CloseAudio();

    EXPECT_FALSE(opened);
    EXPECT_NE(whyNot, "") << "the reason goes to the log";
    EXPECT_EQ(testsupport::ReadText(terminal), "");
}

}  // namespace
