// Sound files made in the test: WAVE and standard MIDI written byte by
// byte, Ogg Vorbis encoded with libvorbisenc. Plus a working directory with
// a dat/ folder for them, and helpers to look at the captured mix.
#ifndef KELMARIS_TESTS_PLATFORM_SOUND_SOUND_FIXTURES_H
#define KELMARIS_TESTS_PLATFORM_SOUND_SOUND_FIXTURES_H

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/work_folder.h"

namespace soundtest {

using Bytes = std::vector<uint8_t>;

// One sample of channel c at frame i, as a value from -1 to 1.
using Signal = std::function<double(int frame, int channel)>;
Signal Sine(double hz, int rate, double level);

// A PCM WAVE file: 8-bit (unsigned) or 16-bit samples.
Bytes Wave(int rate, int channels, int bits, int frames, const Signal& signal);
// A WAVE file of exact 16-bit stereo samples at 44100 Hz, interleaved.
Bytes WaveOfSamples(const std::vector<int16_t>& stereo);

// An Ogg Vorbis file.
Bytes OggVorbis(int rate, int channels, int frames, const Signal& signal);

// A format-0 MIDI file at 120 beats a minute, 480 ticks a beat: program on
// channel 0, then one note held from the start for the given time.
Bytes MidiNote(int program, int note, int heldMs);

// A fresh working folder with a dat/ folder, removed afterwards.
class SoundDir : public testsupport::WorkFolder {
public:
    SoundDir();
    // Writes dat/<name> and returns the game's path for it (".\dat\<name>").
    std::string Put(const std::string& name, const Bytes& bytes) const { return PutData(name, bytes); }
    static std::string ReadText(const std::string& name) { return testsupport::ReadText(name); }
};

// Looking at the captured mix (interleaved stereo at 44100 Hz).
constexpr int kRate = 44100;
inline size_t FrameAtMs(int ms) { return static_cast<size_t>(ms) * kRate / 1000; }
// Largest absolute sample among frames [from, to) of the capture.
int Peak(const std::vector<int16_t>& stereo, size_t fromFrame, size_t toFrame);
// Sign changes of the left channel among frames [from, to).
int ZeroCrossings(const std::vector<int16_t>& stereo, size_t fromFrame, size_t toFrame);
// Frames from fromFrame to the last frame louder than threshold, plus one.
size_t SoundingFrames(const std::vector<int16_t>& stereo, size_t fromFrame, int threshold);

}  // namespace soundtest

#endif
