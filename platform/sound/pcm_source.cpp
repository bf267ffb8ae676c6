#include "platform/sound/pcm_source.h"

#include <SDL.h>
#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace kel::sound {
namespace {

bool StartsWith(std::span<const uint8_t> bytes, const char* magic, size_t offset = 0) {
    const size_t length = std::strlen(magic);
    return bytes.size() >= offset + length &&
           std::memcmp(bytes.data() + offset, magic, length) == 0;
}

// ---- Ogg Vorbis through vorbisfile, reading from memory --------------------

struct MemoryReader {
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

size_t MemoryRead(void* out, size_t size, size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    if (size == 0) return 0;
    const size_t left = reader->bytes.size() - reader->position;
    const size_t items = std::min(count, left / size);
    std::memcpy(out, reader->bytes.data() + reader->position, items * size);
    reader->position += items * size;
    return items;
}

int MemorySeek(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(reader->position);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(reader->bytes.size());
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(reader->bytes.size())) return -1;
    reader->position = static_cast<size_t>(target);
    return 0;
}

long MemoryTell(void* source) {
    return static_cast<long>(static_cast<MemoryReader*>(source)->position);
}

// A whole Ogg stream ends with a page marked end-of-stream; a file cut
// short loses it (vorbisfile would quietly play what is left).
bool EndsWithEndOfStreamPage(std::span<const uint8_t> file) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    bool lastWasEnd = false;
    constexpr size_t kChunk = 64 * 1024;
    for (size_t offset = 0; offset < file.size(); offset += kChunk) {
        const size_t count = std::min(kChunk, file.size() - offset);
        char* buffer = ogg_sync_buffer(&sync, static_cast<long>(count));
        if (!buffer) break;
        std::memcpy(buffer, file.data() + offset, count);
        ogg_sync_wrote(&sync, static_cast<long>(count));
        ogg_page page;
        int result;
        while ((result = ogg_sync_pageout(&sync, &page)) != 0) {
            if (result == 1) lastWasEnd = ogg_page_eos(&page) != 0;
        }
    }
    // Bytes after the last whole page are a page cut short.
    const bool nothingLeft = sync.fill == sync.returned;
    ogg_sync_clear(&sync);
    return lastWasEnd && nothingLeft;
}

class OggVorbisSource final : public PcmSource {
public:
    bool Open(std::span<const uint8_t> file) {
        if (!EndsWithEndOfStreamPage(file)) return false;
        reader_.bytes = file;
        const ov_callbacks callbacks = {MemoryRead, MemorySeek, nullptr, MemoryTell};
        if (ov_open_callbacks(&reader_, &vorbis_, nullptr, 0, callbacks) != 0) return false;
        open_ = true;
        const vorbis_info* info = ov_info(&vorbis_, -1);
        if (!info || info->channels < 1 || info->rate < 1) return false;
        format_ = {AUDIO_S16SYS, info->channels, static_cast<int>(info->rate)};
        return true;
    }

    ~OggVorbisSource() override {
        if (open_) ov_clear(&vorbis_);
    }

    int Read(uint8_t* buffer, int maxBytes) override {
        const int frameBytes = 2 * format_.channels;
        maxBytes -= maxBytes % frameBytes;
        int total = 0;
        while (total < maxBytes) {
            int link = 0;
            const long got =
                ov_read(&vorbis_, reinterpret_cast<char*>(buffer + total), maxBytes - total,
                        SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &link);
            if (got == 0) break;
            if (got < 0) return -1;
            // A chained file whose next link changes the layout is read only
            // up to that link: one source has one format.
            const vorbis_info* info = ov_info(&vorbis_, link);
            if (!info || info->channels != format_.channels || info->rate != format_.rate) break;
            total += static_cast<int>(got);
        }
        return total;
    }

    bool Rewind() override { return ov_pcm_seek(&vorbis_, 0) == 0; }

private:
    MemoryReader reader_;
    OggVorbis_File vorbis_{};
    bool open_ = false;
};

// ---- RIFF WAVE through SDL's loader -----------------------------------------
// SDL's WAVE reader is well kept and handles every PCM layout (and the
// ADPCM and law codecs besides); it decodes the file at once, which costs
// nothing for PCM.

// SDL allocates as many bytes as a chunk's header claims before it reads
// the chunk: a damaged length would have it ask for gigabytes for a file of
// a few hundred bytes. Every chunk SDL reads, up to and including the
// sound's data, must fit in the file.
bool ChunksFitInFile(std::span<const uint8_t> file) {
    constexpr size_t kFirstChunk = 12;  // after "RIFF", its length and "WAVE"
    constexpr size_t kChunkHeader = 8;
    size_t at = kFirstChunk;
    while (file.size() - at >= kChunkHeader) {
        const uint8_t* header = file.data() + at;
        Uint32 stored;
        std::memcpy(&stored, header + 4, sizeof stored);
        const size_t length = SDL_SwapLE32(stored);
        if (length > file.size() - at - kChunkHeader) return false;
        if (std::memcmp(header, "data", 4) == 0) return true;
        at += kChunkHeader + length + (length & 1);
        if (at > file.size()) return false;
    }
    return false;
}

class WaveSource final : public PcmSource {
public:
    bool Open(std::span<const uint8_t> file) {
        if (!ChunksFitInFile(file)) return false;
        // A file whose chunks are cut short is damaged; by default SDL would
        // quietly play what is there.
        SDL_SetHintWithPriority(SDL_HINT_WAVE_TRUNCATION, "strict", SDL_HINT_OVERRIDE);
        SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
        if (!rw) return false;
        SDL_AudioSpec spec{};
        Uint32 length = 0;
        if (!SDL_LoadWAV_RW(rw, 1, &spec, &pcm_, &length)) return false;
        format_ = {spec.format, spec.channels, spec.freq};
        frameBytes_ = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
        if (frameBytes_ <= 0 || spec.freq <= 0) return false;
        length_ = length - length % static_cast<Uint32>(frameBytes_);
        return true;
    }

    ~WaveSource() override { SDL_FreeWAV(pcm_); }

    int Read(uint8_t* buffer, int maxBytes) override {
        const Uint32 wanted = static_cast<Uint32>(maxBytes - maxBytes % frameBytes_);
        const Uint32 count = std::min(wanted, length_ - position_);
        // SDL hands back no buffer at all for an empty data chunk.
        if (count > 0) std::memcpy(buffer, pcm_ + position_, count);
        position_ += count;
        return static_cast<int>(count);
    }

    bool Rewind() override {
        position_ = 0;
        return true;
    }

private:
    Uint8* pcm_ = nullptr;
    Uint32 length_ = 0;
    Uint32 position_ = 0;
    int frameBytes_ = 0;
};

template <typename Source>
std::unique_ptr<PcmSource> Opened(std::span<const uint8_t> file) {
    auto source = std::make_unique<Source>();
    if (!source->Open(file)) return nullptr;
    return source;
}

}  // namespace

std::unique_ptr<PcmSource> OpenPcmSource(std::span<const uint8_t> file) {
    if (StartsWith(file, "OggS")) return Opened<OggVorbisSource>(file);
    if (StartsWith(file, "RIFF") && StartsWith(file, "WAVE", 8)) return Opened<WaveSource>(file);
    return nullptr;
}

}  // namespace kel::sound
