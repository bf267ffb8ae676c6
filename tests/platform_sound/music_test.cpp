// Music: MIDI through the synthesizer and streamed Ogg Vorbis or WAVE,
// played once, waited for or repeated, and stopped; and what the log tells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform_sound/library_with_sound.h"

namespace {

using soundtest::Bytes;
using soundtest::FrameAtMs;

constexpr int kOrgan = 19;  // General MIDI church organ: it sounds while the key is held

class Music : public LibraryWithSound {
protected:
    void SetUp() override { StartLibrary(true); }
    // The loudest sample between two times after start.
    int PeakBetween(size_t start, int fromMs, int toMs) {
        // `start` is a count taken from MixedFrames(), so 100 ms after it is frame start + 4410.
        // Peak() reads no further than the capture goes and gives 0 for an empty stretch, so a
        // test has to Sleep past toMs first, or its expected silence proves nothing.
        return soundtest::Peak(Audio(), start + FrameAtMs(fromMs), start + FrameAtMs(toMs));
    }
};

TEST_F(Music, MidiPlaysThroughTheSynthesizerAndStopsToSilence) {
    const std::string path = dir_.Put("01organ.dat", soundtest::MidiNote(kOrgan, 60, 2000));
    const size_t start = MixedFrames();
    ASSERT_EQ(PlayMusicFile(path.c_str(), PLAY_LOOP), 0);
    Sleep(400);
    EXPECT_GT(PeakBetween(start, 100, 400), 2000) << "the note is heard";

    ASSERT_EQ(StopMusicPlayback(), 0);
    // Taken after the stop has returned, so the window begins with the first frame mixed
    // afterwards, and even a short release of the held note would break the exact zero.
    const size_t stopped = MixedFrames();
    Sleep(300);
    EXPECT_EQ(PeakBetween(stopped, 0, 300), 0) << "nothing rings on after the stop";
}

TEST_F(Music, EffectsAndMusicMixTogether) {
    const std::string music = dir_.Put("01organ.dat", soundtest::MidiNote(kOrgan, 48, 2000));
    // The beep lasts one second and peaks at 32767 * 0.3, about 9830. The margin of 5000 asked for
    // below is smaller, because beep and organ need not reach their highest points in the same
    // frame.
    const int effect = LoadSoundFile(
        dir_.Put("SE01beep.dat", soundtest::Wave(44100, 1, 16, 44100, soundtest::Sine(1000, 44100, 0.3))).c_str());
    ASSERT_NE(effect, -1);
    PlayMusicFile(music.c_str(), PLAY_LOOP);
    Sleep(200);
    const size_t musicAlone = MixedFrames();
    Sleep(100);
    PlaySoundHandle(effect, PLAY_BACKGROUND, 1);
    const size_t both = MixedFrames();
    Sleep(100);
    const int musicPeak = soundtest::Peak(Audio(), musicAlone, both);
    EXPECT_GT(musicPeak, 1000);
    EXPECT_GT(soundtest::Peak(Audio(), both, MixedFrames()), musicPeak + 5000);
}

struct Piece {
    const char* name;
    Bytes file;
    int lengthMs;
};

// lengthMs has to agree with the file beside it, since the tests derive their time limits from it:
// 26460 frames at 44100 Hz and 13230 at 22050 Hz are both 600 ms, and the MIDI note is held as
// long.
std::vector<Piece> Pieces() {
    return {
        {"midi", soundtest::MidiNote(kOrgan, 60, 600), 600},
        {"wave", soundtest::Wave(44100, 2, 16, 26460, soundtest::Sine(330, 44100, 0.5)), 600},
        {"ogg 22050 Hz mono", soundtest::OggVorbis(22050, 1, 13230, soundtest::Sine(330, 22050, 0.5)), 600},
    };
}

TEST_F(Music, WaitingLastsThePiece) {
    for (const Piece& piece : Pieces()) {
        SCOPED_TRACE(piece.name);
        const std::string path = dir_.Put("00init.dat", piece.file);
        const uint32_t before = headless::NowMs();
        ASSERT_EQ(PlayMusicFile(path.c_str(), PLAY_WAIT), 0);
        const uint32_t waited = headless::NowMs() - before;
        EXPECT_GE(waited, static_cast<uint32_t>(piece.lengthMs - 5));
        EXPECT_LE(waited, static_cast<uint32_t>(piece.lengthMs + 40));
        EXPECT_GT(headless::PumpCount(), 10) << "window messages are processed while it plays";
    }
}

TEST_F(Music, WaitingEndsWhenTheWindowIsClosed) {
    const std::string path = dir_.Put("00init.dat", soundtest::MidiNote(kOrgan, 60, 3000));
    // The closing is set for the frame already current, before the wait begins. A wait that
    // ignored it would last about 3000 ms, far over the 50 allowed.
    headless::CloseWindowAt(headless::FrameNumber());
    const uint32_t before = headless::NowMs();
    PlayMusicFile(path.c_str(), PLAY_WAIT);
    EXPECT_LT(headless::NowMs() - before, 50u);
}

TEST_F(Music, LoopingRepeatsThePieceWhilePlayingOnceEndsIt) {
    for (const Piece& piece : Pieces()) {
        SCOPED_TRACE(piece.name);
        const std::string path = dir_.Put("11loop.dat", piece.file);
        for (int playType : {PLAY_LOOP, PLAY_BACKGROUND}) {
            const size_t start = MixedFrames();
            ASSERT_EQ(PlayMusicFile(path.c_str(), playType), 0);
            // For 600 ms the sleep is 1600 ms and the measured window runs from 1300 to 1600,
            // inside the third round of 1200 to 1800. A piece played once is by then 700 ms past
            // its length.
            Sleep(2 * piece.lengthMs + 400);
            // Into the third time round, well clear of any fading tail.
            const int late = PeakBetween(start, 2 * piece.lengthMs + 100, 2 * piece.lengthMs + 400);
            if (playType == PLAY_LOOP) {
                EXPECT_GT(late, 2000) << "a looping piece still sounds";
            } else {
                EXPECT_LT(late, 200) << "a piece played once has ended";
            }
            StopMusicPlayback();
        }
    }
}

// The piece starts again right where it ended: a WAVE in the mix format
// comes back sample for sample, with nothing between the rounds.
TEST_F(Music, LoopingJoinsTheRoundsWithoutAGap) {
    std::vector<int16_t> samples;
    // 250 ms are 11025 frames. The left channel climbs from 500 to 11524 and the right falls from
    // -500 to -11524, so no two frames of a round are alike and none is silent: a lost, doubled or
    // shifted frame shows up as a wrong value.
    const int frames = static_cast<int>(FrameAtMs(250));
    for (int i = 0; i < frames; ++i) {
        samples.push_back(static_cast<int16_t>(500 + i));
        samples.push_back(static_cast<int16_t>(-500 - i));
    }
    const std::string path = dir_.Put("11ramp.dat", soundtest::WaveOfSamples(samples));
    const size_t start = MixedFrames();
    ASSERT_EQ(PlayMusicFile(path.c_str(), PLAY_LOOP), 0);
    // 800 ms are 35280 frames, three whole rounds and 2205 frames of a fourth. The extra 10 ms
    // keep the direct indexing of Audio() inside the capture.
    Sleep(810);
    for (size_t f = 0; f < FrameAtMs(800); ++f) {
        const size_t k = f % static_cast<size_t>(frames);
        ASSERT_EQ(Audio()[(start + f) * 2], samples[k * 2]) << "frame " << f;
        ASSERT_EQ(Audio()[(start + f) * 2 + 1], samples[k * 2 + 1]) << "frame " << f;
    }
}

TEST_F(Music, StartingAPieceStopsTheOneBeforeAndBeginsFromTheStart) {
    const std::string low = dir_.Put("01low.dat", soundtest::MidiNote(kOrgan, 36, 3000));
    // Half level for 2205 frames is 50 ms of the sample lround(32767 * 0.5) = 16384, and the rest
    // of the second is zero. The loop cannot bring the level back within the 200 ms watched, so a
    // sound after 60 ms would come from the organ.
    const std::string wave = dir_.Put(
        "02wave.dat", soundtest::Wave(44100, 2, 16, 44100, [](int frame, int) { return frame < 2205 ? 0.5 : 0.0; }));
    PlayMusicFile(low.c_str(), PLAY_LOOP);
    Sleep(300);
    const size_t start = MixedFrames();
    PlayMusicFile(wave.c_str(), PLAY_LOOP);
    Sleep(200);
    // Only the WAVE's first 50 ms sound (constant half level), then silence:
    // the organ is gone.
    EXPECT_EQ(Audio()[(start + 10) * 2], 16384);
    EXPECT_EQ(PeakBetween(start, 60, 200), 0);
}

TEST_F(Music, FilesThatCannotBePlayedGiveMinusOneAndSilence) {
    Bytes midi = soundtest::MidiNote(kOrgan, 60, 500);
    // Removes the note-off's two data bytes, the next delta time and the three bytes of the
    // end-of-track event, while the MTrk length still counts them.
    Bytes cutMidi(midi.begin(), midi.end() - 6);  // the track ends before its own length
    Bytes badHeader = midi;
    badHeader[9] = 7;  // no such MIDI format
    Bytes ogg = soundtest::OggVorbis(22050, 1, 11025, soundtest::Sine(330, 22050, 0.5));
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"text", Bytes{'n', 'o', ' ', 'm', 'u', 's', 'i', 'c'}},
        {"midi cut short", cutMidi},
        {"midi with a bad header", badHeader},
        {"ogg cut inside headers", Bytes(ogg.begin(), ogg.begin() + 60)},
    };
    const std::string good = dir_.Put("01good.dat", soundtest::MidiNote(kOrgan, 60, 3000));
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // A playable piece loops at the start of each round, so that the failing call has
        // something to stop and the silence checked below means something.
        ASSERT_EQ(PlayMusicFile(good.c_str(), PLAY_LOOP), 0);
        Sleep(100);
        const std::string path = dir_.Put("99bad.dat", bytes);
        EXPECT_EQ(PlayMusicFile(path.c_str(), PLAY_LOOP), -1);
        // The second attempt asks to wait, and the clock must not move by even a millisecond: a
        // failed start has to return before any waiting.
        const uint32_t before = headless::NowMs();
        EXPECT_EQ(PlayMusicFile(path.c_str(), PLAY_WAIT), -1);
        EXPECT_EQ(headless::NowMs(), before) << "nothing to wait for";
        const size_t after = MixedFrames();
        Sleep(200);
        EXPECT_EQ(PeakBetween(after, 0, 200), 0) << "the piece before was stopped";
    }
    EXPECT_EQ(PlayMusicFile(".\\dat\\98none.dat", PLAY_LOOP), -1);
}

TEST_F(Music, TheLogTellsWhatWasAskedInOrder) {
    const int effect = LoadSoundFile(
        dir_.Put("SE05sub.dat", soundtest::Wave(22050, 1, 8, 2205, soundtest::Sine(440, 22050, 0.5))).c_str());
    const std::string title = dir_.Put("01stking.dat", soundtest::MidiNote(kOrgan, 60, 300));
    const std::string brief = dir_.Put("02silenc.dat", soundtest::MidiNote(kOrgan, 64, 300));
    const size_t before = headless::Log().size();

    PlayMusicFile(title.c_str(), PLAY_LOOP);  // nothing was playing: no stop
    PlaySoundHandle(effect, PLAY_BACKGROUND, 1);
    PlayMusicFile(brief.c_str(), PLAY_LOOP);  // stops the title music first
    StopMusicPlayback();
    PlayMusicFile(".\\dat\\99none.dat", 3);   // nothing playing, and it fails
    PlayMusicFile(title.c_str(), PLAY_WAIT);  // the failed one left nothing to stop
    PlayMusicFile(brief.c_str(), PLAY_LOOP);  // the waited-for piece has ended: no stop

    std::vector<std::pair<std::string, std::string>> seen;
    for (size_t i = before; i < headless::Log().size(); ++i) {
        const headless::Event& e = headless::Log()[i];
        if (e.kind == "sound" || e.kind.rfind("music-", 0) == 0) seen.emplace_back(e.kind, e.detail);
    }
    // A start is logged as path|play type, where PLAY_LOOP shows as 3 and PLAY_WAIT as 0. The
    // seven calls give eight entries, because starting the second piece over the first logs a stop
    // of its own, and the start that fails is logged as well.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"music-start", ".\\dat\\01stking.dat|3"},
        {"sound", ".\\dat\\SE05sub.dat"},
        {"music-stop", ""},
        {"music-start", ".\\dat\\02silenc.dat|3"},
        {"music-stop", ""},
        {"music-start", ".\\dat\\99none.dat|3"},
        {"music-start", ".\\dat\\01stking.dat|0"},
        {"music-start", ".\\dat\\02silenc.dat|3"},
    };
    EXPECT_EQ(seen, expected);
}

// Without a device the game runs silent, and the log says why; waiting for
// the start-up music still takes as long as the piece.
class MusicWithoutDevice : public LibraryWithSound {
protected:
    void SetUp() override { StartLibrary(false); }
};

TEST_F(MusicWithoutDevice, WaitingStillLastsThePiece) {
    EXPECT_NE(soundtest::SoundDir::ReadText("AppLog.txt").find("The game runs silent: no audio device"),
              std::string::npos);
    for (const Piece& piece : Pieces()) {
        SCOPED_TRACE(piece.name);
        const std::string path = dir_.Put("00init.dat", piece.file);
        const uint32_t before = headless::NowMs();
        ASSERT_EQ(PlayMusicFile(path.c_str(), PLAY_WAIT), 0);
        const uint32_t waited = headless::NowMs() - before;
        EXPECT_GE(waited, static_cast<uint32_t>(piece.lengthMs - 5));
        EXPECT_LE(waited, static_cast<uint32_t>(piece.lengthMs + 40));
    }
    // The waits above kept their length although nothing was captured, so they were not measured
    // by captured frames.
    EXPECT_TRUE(Audio().empty());
}

}  // namespace
