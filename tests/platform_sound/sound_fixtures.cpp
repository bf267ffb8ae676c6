/*
 * Builds sound files in memory for the tests and measures captured audio. A Signal is sampled
 * frame by frame: Wave rounds its values to integers behind a header whose sizes are computed
 * beforehand, while OggVorbis feeds them to libvorbisenc and collects the finished pages. MidiNote
 * assembles its track first, because the length has to precede it. The measuring functions take
 * interleaved stereo but count in frames, so frame f has its left sample at 2f and its right one
 * at 2f + 1.
 */
#include "tests/platform_sound/sound_fixtures.h"

#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numbers>
#include <sstream>

namespace soundtest {
namespace {

// Masking keeps the two's complement bits of a negative sample: -500 is written as 0C FE, low byte
// first.
void Put16(Bytes& out, int value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}
void Put32(Bytes& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void PutText(Bytes& out, const char* text) { out.insert(out.end(), text, text + std::strlen(text)); }
void PutBig32(Bytes& out, uint32_t value) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

Bytes WaveHeader(int rate, int channels, int bits, uint32_t dataBytes) {
    Bytes out;
    PutText(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes, so it is the remaining 36 of the 44-byte header
    // plus the data.
    Put32(out, 36 + dataBytes);
    PutText(out, "WAVEfmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, static_cast<uint32_t>(rate));
    Put32(out, static_cast<uint32_t>(rate * channels * bits / 8));
    Put16(out, channels * bits / 8);
    Put16(out, bits);
    PutText(out, "data");
    Put32(out, dataBytes);
    return out;
}

}  // namespace

Signal Sine(double hz, int rate, double level) {
    return [=](int frame, int) { return level * std::sin(2 * std::numbers::pi * hz * frame / rate); };
}

// The signal has to stay within -1 to 1, which maps to 1..255 around 128 for 8 bits and to
// -32767..32767 for 16; a larger value would wrap when cut to its bytes.
Bytes Wave(int rate, int channels, int bits, int frames, const Signal& signal) {
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * bits / 8);
    Bytes out = WaveHeader(rate, channels, bits, dataBytes);
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const double v = signal(i, c);
            if (bits == 8) {
                out.push_back(static_cast<uint8_t>(std::lround(128 + 127 * v)));
            } else {
                Put16(out, static_cast<int>(std::lround(32767 * v)));
            }
        }
    }
    return out;
}

Bytes WaveOfSamples(const std::vector<int16_t>& stereo) {
    Bytes out = WaveHeader(kRate, 2, 16, static_cast<uint32_t>(stereo.size() * 2));
    for (int16_t sample : stereo) Put16(out, sample);
    return out;
}

Bytes OggVorbis(int rate, int channels, int frames, const Signal& signal) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0) std::abort();
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    Bytes out;
    ogg_page page;
    auto writePage = [&] {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    // The three headers have to come first and in this order. Flushing then closes their last page
    // even if it is not full, so that the audio begins on a new page, as Vorbis in Ogg requires.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    while (ogg_stream_flush(&stream, &page)) writePage();

    constexpr int kBlock = 1024;
    int written = 0;
    bool finished = false;
    while (!finished) {
        // 13230 frames go in as 12 blocks of 1024 and one of 942. The next count is 0 and takes
        // the other branch, which tells the encoder that the input has ended; the page with the
        // end-of-stream mark that follows from it ends the loop.
        const int count = std::min(kBlock, frames - written);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            for (int i = 0; i < count; ++i) {
                for (int c = 0; c < channels; ++c) {
                    buffer[c][i] = static_cast<float>(signal(written + i, c));
                }
            }
            vorbis_analysis_wrote(&dsp, count);
            written += count;
        } else {
            vorbis_analysis_wrote(&dsp, 0);
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) {
                    writePage();
                    if (ogg_page_eos(&page)) finished = true;
                }
            }
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

Bytes MidiNote(int program, int note, int heldMs) {
    // 120 beats a minute at 480 ticks a beat: 0.96 ticks a millisecond.
    const uint32_t heldTicks = static_cast<uint32_t>(heldMs) * 96 / 100;
    Bytes track;
    // Writes a variable-length number: groups of 7 bits, highest first, with the top bit set on
    // all but the last. 576 ticks are 4 * 128 + 64 and become 84 40; zero still gives one byte.
    // Four groups hold 28 bits, more than heldTicks can need.
    auto putDelta = [&](uint32_t ticks) {
        uint8_t groups[4];
        int count = 0;
        do {
            groups[count++] = ticks & 0x7F;
            ticks >>= 7;
        } while (ticks);
        for (int i = count - 1; i >= 0; --i) track.push_back(groups[i] | (i ? 0x80 : 0));
    };
    // The program change precedes the note-on so that the note sounds with it. The end of track
    // follows the note-off at once, so the track lasts just as long as the note. No tempo event is
    // written, which leaves MIDI's default of 120 beats a minute.
    putDelta(0);
    track.insert(track.end(), {0xC0, static_cast<uint8_t>(program)});
    putDelta(0);
    track.insert(track.end(), {0x90, static_cast<uint8_t>(note), 110});
    putDelta(heldTicks);
    track.insert(track.end(), {0x80, static_cast<uint8_t>(note), 0});
    putDelta(0);
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    Bytes out;
    PutText(out, "MThd");
    PutBig32(out, 6);
    out.insert(out.end(), {0, 0, 0, 1, 0x01, 0xE0});  // format 0, one track, 480 ticks a beat
    PutText(out, "MTrk");
    PutBig32(out, static_cast<uint32_t>(track.size()));
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

SoundDir::SoundDir() { std::filesystem::create_directory("dat"); }

int Peak(const std::vector<int16_t>& stereo, size_t fromFrame, size_t toFrame) {
    int peak = 0;
    for (size_t i = fromFrame * 2; i < toFrame * 2 && i < stereo.size(); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(stereo[i])));
    }
    return peak;
}

// previousSign keeps the last sign outside the dead band, so 500, 100, -500 counts as one
// crossing. A sine well above 200 gives two for each period.
int ZeroCrossings(const std::vector<int16_t>& stereo, size_t fromFrame, size_t toFrame) {
    int crossings = 0;
    int previousSign = 0;
    for (size_t f = fromFrame; f < toFrame && f * 2 < stereo.size(); ++f) {
        const int v = stereo[f * 2];
        // A small dead band, so that noise around zero does not count.
        const int sign = v > 200 ? 1 : v < -200 ? -1 : 0;
        if (sign != 0 && previousSign != 0 && sign != previousSign) ++crossings;
        if (sign != 0) previousSign = sign;
    }
    return crossings;
}

// Quiet stretches before a later loud frame count too: from frame 100 with the last loud one at
// 149 the result is 50, and with no loud frame it is 0.
size_t SoundingFrames(const std::vector<int16_t>& stereo, size_t fromFrame, int threshold) {
    size_t last = fromFrame;
    for (size_t f = fromFrame; f * 2 + 1 < stereo.size(); ++f) {
        if (std::abs(stereo[f * 2]) > threshold || std::abs(stereo[f * 2 + 1]) > threshold) last = f + 1;
    }
    return last - fromFrame;
}

}  // namespace soundtest
