// Sound effects: decoding by content, one voice each, mixing and limiting.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tests/platform_sound/library_with_sound.h"

namespace {

using soundtest::Bytes;
using soundtest::FrameAtMs;
using namespace std::string_view_literals;

// Checks sound effects from loading to the mixed output. The tests build sound files in memory,
// put them in the fixture's directory, load them for a handle, play it, and compare the samples
// the pretend device captured. SetUp starts the library with that device, so each test has a
// capture to read. A test reads MixedFrames before it plays, because that gives the frame where
// the new sound will be heard, and then sleeps long enough for the part it compares to be
// captured. The helpers supply exact samples, or cut and damaged files that loading must refuse.
class Effects : public LibraryWithSound {
protected:
    void SetUp() override { StartLibrary(true); }
};

// Exact stereo samples: a rising ramp that tells every position apart.
std::vector<int16_t> Ramp(int frames, int base) {
    // Left and right carry opposite signs, so swapped or merged sides would show. With base 1000,
    // frames 0 to 3 hold 1000, 1000, 1001, 1001 on the left and the negatives on the right.
    // Climbing one step every two frames keeps that ramp inside int16_t for up to 63536 frames; a
    // longer one would wrap in the cast.
    std::vector<int16_t> stereo;
    for (int i = 0; i < frames; ++i) {
        stereo.push_back(static_cast<int16_t>(base + i / 2));
        stereo.push_back(static_cast<int16_t>(-base - i / 2));
    }
    return stereo;
}

// Two samples a frame, so both sides carry the same value.
std::vector<int16_t> Constant(int frames, int16_t value) { return std::vector<int16_t>(frames * 2, value); }

struct FormatCase {
    const char* name;
    Bytes file;
    // Set for one-channel files, which get the extra check that left equals right.
    bool mono;
};

// Every layout the game's effects come in reaches the mix at the right
// pitch and length: half a second of 440 Hz, whatever the file's rate.
TEST_F(Effects, DecodesEachFormatToTheMixRateByContent) {
    // Each frame count is half the file's rate, such as 11025 at 22050 Hz, so every case lasts 500
    // ms; 5512 at 11025 Hz is rounded down.
    const std::vector<FormatCase> cases = {
        {"wave 8-bit mono 22050 Hz", soundtest::Wave(22050, 1, 8, 11025, soundtest::Sine(440, 22050, 0.8)), true},
        {"wave 16-bit mono 11025 Hz", soundtest::Wave(11025, 1, 16, 5512, soundtest::Sine(440, 11025, 0.8)), true},
        {"wave 16-bit stereo 48000 Hz", soundtest::Wave(48000, 2, 16, 24000, soundtest::Sine(440, 48000, 0.8)), false},
        {"ogg mono 22050 Hz", soundtest::OggVorbis(22050, 1, 11025, soundtest::Sine(440, 22050, 0.8)), true},
        {"ogg stereo 44100 Hz", soundtest::OggVorbis(44100, 2, 22050, soundtest::Sine(440, 44100, 0.8)), false},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The name says nothing: the content decides.
        const int handle = LoadSoundFile(dir_.Put("SE99test.dat", c.file).c_str());
        ASSERT_NE(handle, -1);
        const size_t start = MixedFrames();
        ASSERT_EQ(PlaySoundHandle(handle, PLAY_BACKGROUND, 1), 0);
        Sleep(700);

        const size_t sounding = soundtest::SoundingFrames(Audio(), start, 2000);
        // Length shows whether the rate was converted: a 22050 Hz file run at twice its speed
        // would last only 250 ms, far outside the 15 ms allowed.
        EXPECT_NEAR(static_cast<double>(sounding), FrameAtMs(500), FrameAtMs(15));
        // 440 Hz: two sign changes a period, over the steady 0.4 s inside.
        const int crossings = soundtest::ZeroCrossings(Audio(), start + FrameAtMs(50), start + FrameAtMs(450));
        // 352 crossings are expected, so 344 to 360 pass; a tone an octave too high would give
        // about 704.
        EXPECT_NEAR(crossings, 2 * 440 * 0.4, 8);
        EXPECT_GT(soundtest::Peak(Audio(), start, start + sounding), 20000);
        if (c.mono) {
            const size_t f = start + FrameAtMs(100);
            EXPECT_EQ(Audio()[f * 2], Audio()[f * 2 + 1]) << "a mono effect sounds the same on both sides";
        }
    }
}

// One voice per effect: playing it again while it sounds starts it over,
// it does not add a second copy.
TEST_F(Effects, PlayingAgainRestartsTheOneVoiceFromItsStart) {
    const std::vector<int16_t> ramp = Ramp(static_cast<int>(FrameAtMs(300)), 1000);
    const int handle = LoadSoundFile(dir_.Put("SE01ramp.dat", soundtest::WaveOfSamples(ramp)).c_str());
    ASSERT_NE(handle, -1);

    const size_t start = MixedFrames();
    PlaySoundHandle(handle, PLAY_BACKGROUND, 1);
    Sleep(50);
    PlaySoundHandle(handle, PLAY_BACKGROUND, 1);
    Sleep(410);

    const size_t again = FrameAtMs(50);
    // What one voice must give: the first 50 ms of the ramp, then all 300 ms from the start, then
    // silence up to 450 ms. A second copy would show as sums after the first 50 ms.
    std::vector<int16_t> expected(ramp.begin(), ramp.begin() + again * 2);
    expected.insert(expected.end(), ramp.begin(), ramp.end());
    expected.resize(FrameAtMs(450) * 2, 0);
    // The slice ends 450 ms after start, and start already lies kDelayFrames past the capture's
    // end at that time. The two sleeps, 460 ms together, must cover both, or the iterators would
    // run past the captured samples.
    const std::vector<int16_t> heard(Audio().begin() + start * 2, Audio().begin() + (start + FrameAtMs(450)) * 2);
    EXPECT_EQ(heard, expected);
}

TEST_F(Effects, DifferentEffectsSoundTogether) {
    const std::vector<int16_t> ramp = Ramp(static_cast<int>(FrameAtMs(300)), 1000);
    const std::vector<int16_t> hum = Constant(static_cast<int>(FrameAtMs(100)), 3000);
    const int first = LoadSoundFile(dir_.Put("SE01ramp.dat", soundtest::WaveOfSamples(ramp)).c_str());
    const int second = LoadSoundFile(dir_.Put("SE02hum.dat", soundtest::WaveOfSamples(hum)).c_str());
    ASSERT_NE(first, -1);
    ASSERT_NE(second, -1);
    ASSERT_NE(first, second);

    const size_t start = MixedFrames();
    PlaySoundHandle(first, PLAY_BACKGROUND, 1);
    Sleep(50);
    PlaySoundHandle(second, PLAY_BACKGROUND, 1);
    Sleep(300);

    const size_t together = start + FrameAtMs(50);
    // The first frame of the hum, one inside it and its last. The ramp is 50 ms further on than
    // the hum, hence the offset into it, and 3000 is added on both sides because the hum is the
    // same left and right.
    for (size_t k : {size_t{0}, size_t{1000}, FrameAtMs(100) - 1}) {
        const size_t at = (together + k) * 2;
        EXPECT_EQ(Audio()[at], ramp[(FrameAtMs(50) + k) * 2] + 3000) << "frame " << k;
        EXPECT_EQ(Audio()[at + 1], ramp[(FrameAtMs(50) + k) * 2 + 1] + 3000) << "frame " << k;
    }
    // The hum has ended; the ramp goes on alone.
    const size_t after = (together + FrameAtMs(100) + 10) * 2;
    EXPECT_EQ(Audio()[after], ramp[(FrameAtMs(150) + 10) * 2]);
}

// Loud effects together are brought down under full scale, neither cut
// flat nor wrapped round to the other sign (cracks in the speakers).
TEST_F(Effects, LoudEffectsTogetherAreLimitedNotCut) {
    const int frames = static_cast<int>(FrameAtMs(300));
    // Two sines at 0.9 add up to 1.8 times full scale, more than int16_t can hold. Both are
    // started with no sleep between them, so their waves line up and really do add.
    const soundtest::Signal loud = soundtest::Sine(150, soundtest::kRate, 0.9);
    const Bytes wave = soundtest::Wave(soundtest::kRate, 2, 16, frames, loud);
    const int first = LoadSoundFile(dir_.Put("SE01loud.dat", wave).c_str());
    const int second = LoadSoundFile(dir_.Put("SE02loud.dat", wave).c_str());
    const size_t start = MixedFrames();
    PlaySoundHandle(first, PLAY_BACKGROUND, 1);
    PlaySoundHandle(second, PLAY_BACKGROUND, 1);
    Sleep(400);
    EXPECT_LE(soundtest::Peak(Audio(), start, start + frames), kel::sound::Limiter::kCeiling);
    // Together they are louder than either alone, and every half wave keeps
    // its sign.
    EXPECT_GT(soundtest::Peak(Audio(), start, start + frames), 0.9 * 32767);
    for (size_t f = start + 100; f < start + frames; f += 37) {
        const double expected = loud(static_cast<int>(f - start), 0);
        // Values near a zero crossing are left out, since a small change there could flip the sign
        // without being a fault.
        if (std::abs(expected) > 0.2) {
            EXPECT_EQ(Audio()[f * 2] > 0, expected > 0) << "frame " << f - start;
        }
    }
}

TEST_F(Effects, InvalidHandlesPlayNothing) {
    const int handle = LoadSoundFile(dir_.Put("SE01hum.dat", soundtest::WaveOfSamples(Constant(100, 500))).c_str());
    ASSERT_NE(handle, -1);
    // The one loaded handle is the base, so these cover the value a failed load returns, the
    // number just above it and numbers far off on both sides.
    for (int bad : {-1, handle + 1, handle + 1000, -12345}) {
        EXPECT_EQ(PlaySoundHandle(bad, PLAY_BACKGROUND, 1), -1) << bad;
    }
    Sleep(20);
    EXPECT_EQ(soundtest::Peak(Audio(), 0, MixedFrames()), 0);
    EXPECT_TRUE(headless::LogOf("sound").empty());
}

// A length beyond the end would pad with zeros instead of cutting.
Bytes Cut(Bytes bytes, size_t length) {
    bytes.resize(length);
    return bytes;
}

Bytes Damaged(Bytes bytes, size_t from, size_t count) {
    // XOR with a nonzero value changes every byte it touches and leaves the file's length alone,
    // so only the content is wrong.
    for (size_t i = from; i < from + count && i < bytes.size(); ++i) bytes[i] ^= 0x5A;
    return bytes;
}

// Takes a view so that zero bytes inside a text survive. The cases with \0 need the sv suffix: as
// a plain C string, the RIFF one would end after five bytes.
Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST_F(Effects, FilesThatAreNoSoundGiveMinusOne) {
    const Bytes wave = soundtest::Wave(22050, 1, 16, 4410, soundtest::Sine(440, 22050, 0.5));
    // Long enough for several pages, so that a cut leaves whole pages of sound.
    const Bytes ogg = soundtest::OggVorbis(44100, 2, 3 * 44100, soundtest::Sine(440, 44100, 0.5));
    Bytes zeroChannels = wave;
    // The low byte of the channel count in the wave header; it was 1 for this mono file, so the
    // count becomes 0.
    zeroChannels[22] = 0;
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"text", Text("This is no sound at all.")},
        {"png signature", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}},
        {"midi file", soundtest::MidiNote(0, 60, 200)},
        {"RIFF but not WAVE", Text("RIFF\x24\0\0\0AVI LIST"sv)},
        {"wave cut inside fmt", Cut(wave, 30)},
        {"wave cut inside data", Cut(wave, wave.size() / 2)},
        {"wave without channels", zeroChannels},
        {"OggS and noise", Text("OggS\0\x02 this is not a vorbis stream at all, only noise"sv)},
        {"ogg cut inside headers", Cut(ogg, 100)},
        {"ogg cut in the middle", Cut(ogg, ogg.size() / 2)},
        {"ogg without its last byte", Cut(ogg, ogg.size() - 1)},
        {"ogg with a damaged page", Damaged(ogg, ogg.size() / 2, 64)},
    };
    for (const auto& [name, bytes] : cases) {
        // Every case reuses one file name, so only the bytes differ between them, and the log
        // check at the end can look for that single name.
        EXPECT_EQ(LoadSoundFile(dir_.Put("SE99bad.dat", bytes).c_str()), -1) << name;
    }
    EXPECT_EQ(LoadSoundFile(".\\dat\\SE00none.dat"), -1) << "missing file";
    EXPECT_EQ(LoadSoundFile(".\\dat"), -1) << "a folder";

    // Failures leave the service whole: a good effect still loads and plays.
    const int good = LoadSoundFile(dir_.Put("SE01good.dat", wave).c_str());
    ASSERT_NE(good, -1);
    const size_t start = MixedFrames();
    PlaySoundHandle(good, PLAY_BACKGROUND, 1);
    Sleep(100);
    EXPECT_GT(soundtest::Peak(Audio(), start, MixedFrames()), 10000);
    EXPECT_NE(soundtest::SoundDir::ReadText("AppLog.txt").find("SE99bad.dat"), std::string::npos)
        << "the log says which file was refused";
}

}  // namespace
