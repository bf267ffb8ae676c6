// The built pieces of music, played through the game's own synthesizer as
// the game plays them: a player never has to turn the sound up or down
// from one piece to the next, and each leaves the effects room on top.
#include <algorithm>
#include <string>
#include <vector>

#include "data/game_data.h"
#include "data/sound_by_key.h"
#include "platform/platform.h"
#include "tests/sound_levels/game_sound_fixture.h"

namespace {

using soundlevels::GameSoundTest;

class MusicLoudness : public GameSoundTest {};

TEST_F(MusicLoudness, EveryPieceIsWithinTwoDecibelsOfTheOthersAndLeavesHeadroom)
{
    double quietest = 0;
    double loudest = -200;
    std::string quietestName, loudestName;
    for (const MusicEntry& entry : MusicTable) {
        SCOPED_TRACE(entry.File);
        Start(60, false);
        // Played once to its end: the RMS over the whole piece.
        PlayMusicByKey(entry.Key, PLAY_WAIT);
        const size_t frames = soundlevels::CapturedFrames();
        ASSERT_GT(frames, 44100u * 5) << "the piece played for seconds";
        const int16_t* sound = soundlevels::CapturedFrom(0);
        const double rms = soundlevels::RmsDb(sound, frames);
        if (rms < quietest) {
            quietest = rms;
            quietestName = entry.File;
        }
        if (rms > loudest) {
            loudest = rms;
            loudestName = entry.File;
        }
        EXPECT_LT(soundlevels::Peak(sound, frames), 32768 * 8 / 10) << "the piece alone peaks 2 dB under full scale";
    }
    EXPECT_LE(loudest - quietest, 2.0) << loudestName << " at " << loudest << " dB, " << quietestName << " at "
                                       << quietest << " dB";
}

}  // namespace
