#include <algorithm>

#include "platform/sound/mix_format_reader.h"
#include "platform/sound/music_sources.h"
#include "platform/sound/sound_format.h"

namespace kel::sound {
namespace {

class StreamedMusic final : public Music {
public:
    StreamedMusic(std::vector<uint8_t> file, bool repeat)
        : file_(std::move(file)), repeat_(repeat) {}

    bool Open() {
        reader_ = MixFormatReader::Open(file_);
        return reader_ != nullptr;
    }

    void Render(int16_t* out, int frameCount) override {
        while (frameCount > 0 && !Ended()) {
            const int got = reader_->Read(out, frameCount);
            if (got > 0) {
                out += got * kChannels;
                frameCount -= got;
                framesSinceStart_ += got;
                continue;
            }
            // The end of the piece, or data too damaged to go on. Repeating
            // needs a pass that gave sound, or an empty piece would spin here.
            if (got == 0 && repeat_ && framesSinceStart_ > 0 && reader_->Rewind()) {
                framesSinceStart_ = 0;
                continue;
            }
            MarkEnded();
        }
        std::fill_n(out, frameCount * kChannels, int16_t{0});
    }

private:
    std::vector<uint8_t> file_;  // the reader decodes from these bytes
    std::unique_ptr<MixFormatReader> reader_;
    bool repeat_;
    long long framesSinceStart_ = 0;
};

}  // namespace

std::unique_ptr<Music> OpenStreamedMusic(std::vector<uint8_t> file, bool repeat,
                                         std::string* error) {
    auto music = std::make_unique<StreamedMusic>(std::move(file), repeat);
    if (!music->Open()) {
        *error = "neither a MIDI, Ogg Vorbis nor WAVE file, or damaged";
        return nullptr;
    }
    return music;
}

}  // namespace kel::sound
