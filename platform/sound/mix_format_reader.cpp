#include "platform/sound/mix_format_reader.h"

#include <algorithm>

#include "platform/sound/sound_format.h"

namespace kel::sound {

std::unique_ptr<MixFormatReader> MixFormatReader::Open(std::span<const uint8_t> file) {
    std::unique_ptr<PcmSource> source = OpenPcmSource(file);
    if (!source) return nullptr;
    const PcmFormat& format = source->Format();
    // Rates no real sound file has, which only a damaged header gives. Below
    // the lowest, SDL's converter turns each source frame into so many mix
    // frames at once that a 16 KB effect at 1 Hz asks for over a gigabyte.
    // The highest is that of the finest studio formats; SDL 2's resampler
    // overflows working out its padding from about 4.19 MHz on.
    constexpr int kLowestRate = 1000;
    constexpr int kHighestRate = 768000;
    if (format.rate < kLowestRate || format.rate > kHighestRate) return nullptr;
    const bool mixFormat = format.sampleFormat == AUDIO_S16SYS && format.channels == kChannels &&
                           format.rate == kSampleRate;
    std::unique_ptr<MixFormatReader> reader(new MixFormatReader(std::move(source)));
    if (!mixFormat) {
        // SDL's converter handles sample format, channel layout and rate in
        // one place, with a proper band-limited resampler.
        reader->converter_ =
            SDL_NewAudioStream(format.sampleFormat, static_cast<Uint8>(format.channels),
                               format.rate, AUDIO_S16SYS, kChannels, kSampleRate);
        if (!reader->converter_) return nullptr;
    }
    return reader;
}

MixFormatReader::MixFormatReader(std::unique_ptr<PcmSource> source) : source_(std::move(source)) {
    const PcmFormat& format = source_->Format();
    sourceFrameBytes_ =
        static_cast<int>(SDL_AUDIO_BITSIZE(format.sampleFormat) / 8) * format.channels;
}

// How many mix frames the whole sound makes at the mix rate.
int64_t MixFormatReader::ConvertedLength() const {
    const int rate = source_->Format().rate;
    return (framesIn_ * kSampleRate + rate / 2) / rate;
}

// SDL 2's converter keeps back the last few hundred frames of a resampled
// sound, even when flushed: it waits for more input to look ahead into.
// Silence after the end gives it that; what comes of the silence beyond the
// sound's own length is not handed out.
bool MixFormatReader::FinishConversion() {
    const uint8_t silence = source_->Format().sampleFormat == AUDIO_U8 ? 0x80 : 0x00;
    std::fill(staging_.begin(), staging_.end(), silence);
    const int silenceBytes =
        static_cast<int>(staging_.size()) - static_cast<int>(staging_.size()) % sourceFrameBytes_;
    constexpr int kFrameBytes = kChannels * 2;
    for (int round = 0; round < 8; ++round) {
        if (framesOut_ + SDL_AudioStreamAvailable(converter_) / kFrameBytes >= ConvertedLength())
            break;
        if (SDL_AudioStreamPut(converter_, staging_.data(), silenceBytes) != 0) return false;
    }
    return SDL_AudioStreamFlush(converter_) == 0;
}

MixFormatReader::~MixFormatReader() {
    if (converter_) SDL_FreeAudioStream(converter_);
}

int MixFormatReader::Read(int16_t* out, int frameCount) {
    constexpr int kFrameBytes = kChannels * 2;
    const int wantedBytes = frameCount * kFrameBytes;
    if (!NeedsConversion()) {
        const int got = source_->Read(reinterpret_cast<uint8_t*>(out), wantedBytes);
        return got < 0 ? -1 : got / kFrameBytes;
    }
    while (SDL_AudioStreamAvailable(converter_) < wantedBytes && !sourceEnded_) {
        const int got = source_->Read(staging_.data(), static_cast<int>(staging_.size()));
        if (got < 0) return -1;
        if (got == 0) {
            sourceEnded_ = true;
            if (!FinishConversion()) return -1;
            break;
        }
        if (SDL_AudioStreamPut(converter_, staging_.data(), got) != 0) return -1;
        framesIn_ += got / sourceFrameBytes_;
    }
    int64_t frames = frameCount;
    if (sourceEnded_) frames = std::clamp<int64_t>(ConvertedLength() - framesOut_, 0, frameCount);
    const int got = SDL_AudioStreamGet(converter_, out, static_cast<int>(frames) * kFrameBytes);
    if (got < 0) return -1;
    framesOut_ += got / kFrameBytes;
    return got / kFrameBytes;
}

bool MixFormatReader::Rewind() {
    if (!source_->Rewind()) return false;
    if (converter_) SDL_AudioStreamClear(converter_);
    sourceEnded_ = false;
    framesIn_ = 0;
    framesOut_ = 0;
    return true;
}

std::optional<std::vector<int16_t>> DecodeWholeSound(std::span<const uint8_t> file,
                                                     size_t maxFrames) {
    std::unique_ptr<MixFormatReader> reader = MixFormatReader::Open(file);
    if (!reader) return std::nullopt;
    std::vector<int16_t> samples;
    constexpr int kBlockFrames = 4096;
    for (;;) {
        const size_t frames = samples.size() / kChannels;
        if (frames >= maxFrames) break;
        const int want = static_cast<int>(std::min<size_t>(kBlockFrames, maxFrames - frames));
        samples.resize((frames + want) * kChannels);
        const int got = reader->Read(samples.data() + frames * kChannels, want);
        if (got < 0) return std::nullopt;
        samples.resize((frames + got) * kChannels);
        if (got == 0) break;
    }
    if (samples.empty()) return std::nullopt;
    samples.shrink_to_fit();
    return samples;
}

}  // namespace kel::sound
