// The mixer's cost: one second of audio with eight effects sounding and
// MIDI music playing. Time per iteration is milliseconds per second of audio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/platform.h"
#include "platform/sound/mixer.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, as WAV files store numbers. Negative samples keep their two's complement bits:
// -2 becomes FE FF.
void Put16(Bytes& out, int v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// High byte first, for the chunk lengths of a MIDI file.
void PutBig32(Bytes& out, uint32_t v)
{
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// One second of a tone, 22050 Hz mono like most of the game's effects.
Bytes ToneWave(double hz)
{
    constexpr int kRate = 22050;
    Bytes out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 44100
    // bytes of samples.
    Put32(out, 36 + kRate * 2);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    // Format 1 is plain PCM, and the next 1 is the channel count. The byte rate and the 2-byte
    // block size below follow from mono 16-bit samples and must change with them.
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, kRate * 2);
    for (int i = 0; i < kRate; ++i)
        Put16(out, static_cast<int>(6000 * std::sin(2 * std::numbers::pi * hz * i / kRate)));
    return out;
}

// Two bars of four-part chords on four instruments, a chord every beat,
// about as busy as the game's battle music.
Bytes ChordsMidi()
{
    Bytes track;
    const uint8_t programs[4] = {48, 33, 61, 19};  // strings, bass, brass, organ
    for (int channel = 0; channel < 4; ++channel) {
        // Each event starts with its delta time; 0 sets all four instruments at the very start,
        // before any note.
        track.insert(track.end(), {0x00, static_cast<uint8_t>(0xC0 | channel), programs[channel]});
    }
    const uint8_t chords[4][4] = {
        {48, 55, 60, 64}, {45, 52, 57, 60}, {41, 48, 53, 57}, {43, 50, 55, 59}};
    for (int beat = 0; beat < 8; ++beat) {
        const uint8_t* chord = chords[beat % 4];
        for (int channel = 0; channel < 4; ++channel) {
            track.insert(track.end(),
                         {0x00, static_cast<uint8_t>(0x90 | channel), chord[channel], 100});
        }
        // The delta 83 60 is 3 * 128 + 96 = 480 ticks. Only the first note-off carries the wait;
        // the other three have delta 0, so the whole chord ends together and the next one follows
        // at once.
        track.insert(track.end(),
                     {0x83, 0x60, static_cast<uint8_t>(0x80), chord[0], 0});  // 480 ticks later
        for (int channel = 1; channel < 4; ++channel) {
            track.insert(track.end(),
                         {0x00, static_cast<uint8_t>(0x80 | channel), chord[channel], 0});
        }
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    Bytes out = {'M', 'T', 'h', 'd'};
    PutBig32(out, 6);
    // Format 0, one track, and 0x01E0 = 480 ticks per quarter note, which makes the wait above one
    // beat. With no tempo event the MIDI default of 120 beats a minute holds, so the eight beats
    // last 4 seconds.
    out.insert(out.end(), {0, 0, 0, 1, 0x01, 0xE0});
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    // The chunk length comes before the events, which is why the track is built in a buffer of its
    // own first.
    PutBig32(out, static_cast<uint32_t>(track.size()));
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

void Write(const std::string& path, const Bytes& bytes)
{
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // loader opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void BM_MixOneSecondEightEffectsAndMidi(benchmark::State& state)
{
    std::string folder =
        (std::filesystem::temp_directory_path() / "kelmaris-bench-sound-XXXXXX").string();
    // mkdtemp() replaces the X's in place, so folder holds the real name from here on.
    if (!mkdtemp(folder.data())) std::abort();
    // The sound paths are relative to the working directory, which belongs to the whole process;
    // it is kept here to be put back at the end.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    std::filesystem::create_directory("dat");

    // No device: the benchmark pulls the mixer itself, as a device would.
    headless::Reset();
    headless::SetAudioDevice(false);
    if (InitLibrary() != 0) {
        state.SkipWithError("the library did not start");
        return;
    }
    std::vector<int> effects;
    for (int i = 0; i < 8; ++i) {
        const std::string path = "dat/SE" + std::to_string(10 + i) + ".dat";
        // Eight different pitches, from 300 to 1070 Hz.
        Write(path, ToneWave(300.0 + 110.0 * i));
        effects.push_back(LoadSoundFile(path.c_str()));
    }
    Write("dat/11music.dat", ChordsMidi());
    // After SkipWithError() the timed loop does not run, and control goes on to the clean-up
    // below.
    if (PlayMusicFile("dat/11music.dat", PLAY_LOOP) != 0)
        state.SkipWithError("no MIDI synthesizer");

    // Room for 1024 frames of two interleaved 16-bit channels.
    std::vector<int16_t> block(1024 * 2);
    for (auto _ : state) {
        // Each effect lasts one second, the same as one iteration, so all eight are started anew
        // every time; the music is started once and loops on.
        for (int handle : effects) PlaySoundHandle(handle, PLAY_BACKGROUND, 1);
        // 43 full blocks give 44032 frames; the last one asks for the remaining 68, so an
        // iteration mixes exactly 44100.
        for (int frames = 0; frames < 44100; frames += 1024) {
            kel::sound::MixAudio(block.data(), std::min(1024, 44100 - frames));
            benchmark::DoNotOptimize(block.data());
        }
    }

    EndLibrary();
    // Leave the folder before it is deleted.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MixOneSecondEightEffectsAndMidi)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
