// A decoded sound converted, as it is read, to the mixer's format: 44100 Hz
// stereo signed 16-bit, resampled when the file has another rate.
#ifndef KELMARIS_PLATFORM_SOUND_MIX_FORMAT_READER_H
#define KELMARIS_PLATFORM_SOUND_MIX_FORMAT_READER_H

#include <SDL_audio.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/sound/pcm_source.h"

namespace kel::sound {

class MixFormatReader {
public:
    // nullptr when the file cannot be decoded. The bytes must outlive it.
    static std::unique_ptr<MixFormatReader> Open(std::span<const uint8_t> file);
    ~MixFormatReader();
    MixFormatReader(const MixFormatReader&) = delete;
    MixFormatReader& operator=(const MixFormatReader&) = delete;

    // Up to frameCount stereo frames into out; fewer only at the end of the
    // sound, -1 when its data is damaged. Allocates nothing of its own, so
    // the mixer may read music through it.
    int Read(int16_t* out, int frameCount);
    bool Rewind();

private:
    explicit MixFormatReader(std::unique_ptr<PcmSource> source);
    bool NeedsConversion() const { return converter_ != nullptr; }
    int64_t ConvertedLength() const;
    bool FinishConversion();

    std::unique_ptr<PcmSource> source_;
    int sourceFrameBytes_ = 0;
    SDL_AudioStream* converter_ = nullptr;  // null when the file is already in the mix format
    std::array<uint8_t, 16 * 1024> staging_{};
    bool sourceEnded_ = false;
    int64_t framesIn_ = 0;   // source frames given to the converter since the start
    int64_t framesOut_ = 0;  // mix frames taken from it
};

// The whole sound in the mix format, at most maxFrames frames of it
// (the rest is dropped). Nothing when it cannot be decoded or holds no
// sound at all.
std::optional<std::vector<int16_t>> DecodeWholeSound(std::span<const uint8_t> file,
                                                     size_t maxFrames);

}  // namespace kel::sound

#endif
