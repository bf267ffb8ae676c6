// Any bytes as a music file, opened the way the music player opens one: a
// standard MIDI file through the synthesizer's player, anything else as a
// streamed Ogg Vorbis or WAVE piece. Either it is refused with a reason or
// it plays: a little of it is rendered, once as a piece played through and
// once repeating.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/sound/midi_synth.h"
#include "platform/sound/music_sources.h"
#include "platform/sound/sound_format.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

constexpr int kBlockFrames = 1024;
constexpr int kBlocks = 6;

std::unique_ptr<kel::sound::Music> Open(std::span<const uint8_t> file, bool repeat, std::string* whyNot)
{
    if (kel::sound::IsStandardMidiFile(file)) return kel::sound::OpenMidiMusic(file, repeat, whyNot);
    return kel::sound::OpenStreamedMusic(std::vector<uint8_t>(file.begin(), file.end()), repeat, whyNot);
}

void PlayALittle(kel::sound::Music& music)
{
    static int16_t block[kBlockFrames * kel::sound::kChannels];
    for (int i = 0; i < kBlocks; i++) music.Render(block, kBlockFrames);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The synthesizer and its SoundFont, as the library starts them once.
    kel::sound::midi::Start();
    FUZZ_CHECK(kel::sound::midi::Synth() != nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> file(data, size);
    for (bool repeat : {false, true}) {
        std::string whyNot;
        std::unique_ptr<kel::sound::Music> music = Open(file, repeat, &whyNot);
        if (!music) {
            FUZZ_CHECK(!whyNot.empty());
            continue;
        }
        PlayALittle(*music);
    }
    return 0;
}
