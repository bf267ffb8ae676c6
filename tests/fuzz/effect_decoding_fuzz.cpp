// Any bytes as a sound-effect file: decoding by content (Ogg Vorbis or
// WAVE) gives whole stereo frames at the mix rate, never more than asked
// for and never none, or nothing at all.
#include <cstdint>
#include <span>

#include "platform/sound/mix_format_reader.h"
#include "platform/sound/sound_format.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// As the effect loader caps them, scaled down so a slow rate stretched to
// the mix rate still runs fast.
constexpr size_t kMaxFrames = 2 * kel::sound::kSampleRate;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto samples = kel::sound::DecodeWholeSound(std::span<const uint8_t>(data, size), kMaxFrames);
    if (!samples) return 0;
    FUZZ_CHECK(!samples->empty());
    FUZZ_CHECK(samples->size() % kel::sound::kChannels == 0);
    FUZZ_CHECK(samples->size() / kel::sound::kChannels <= kMaxFrames);
    return 0;
}
