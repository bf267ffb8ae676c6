// Decoded PCM from a sound file held in memory, recognised by its content:
// Ogg Vorbis or RIFF WAVE, whatever the file is called.
#ifndef KELMARIS_PLATFORM_SOUND_PCM_SOURCE_H
#define KELMARIS_PLATFORM_SOUND_PCM_SOURCE_H

#include <SDL_audio.h>

#include <cstdint>
#include <memory>
#include <span>

namespace kel::sound {

struct PcmFormat {
    SDL_AudioFormat sampleFormat = AUDIO_S16SYS;
    int channels = 0;
    int rate = 0;
};

// Reads the file's PCM in order, in its own format. The file's bytes must
// outlive the source.
class PcmSource {
public:
    virtual ~PcmSource() = default;
    const PcmFormat& Format() const { return format_; }
    // Up to maxBytes bytes of whole sample frames; 0 at the end of the
    // file, -1 when the data is damaged.
    virtual int Read(uint8_t* buffer, int maxBytes) = 0;
    // Back to the first frame; false when that is impossible.
    virtual bool Rewind() = 0;

protected:
    PcmFormat format_;
};

// nullptr when the bytes are neither Ogg Vorbis nor a WAVE file that can
// be decoded, or their headers are damaged.
std::unique_ptr<PcmSource> OpenPcmSource(std::span<const uint8_t> file);

}  // namespace kel::sound

#endif
