#include "platform/library/shift_jis.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kel::library {
namespace {

// Opened once and kept for the process: opening a converter allocates, and
// the caption is converted every second.
iconv_t Converter() {
    static const iconv_t converter = iconv_open("UTF-8", "CP932");
    return converter;
}

bool ConverterValid() { return Converter() != reinterpret_cast<iconv_t>(-1); }

}  // namespace

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

size_t SjisToUtf8Into(const char* sjis, size_t length, char* out, size_t capacity) {
    if (capacity == 0) return 0;
    size_t written = 0;
    if (!ConverterValid()) {
        written = std::min(length, capacity - 1);
        std::memcpy(out, sjis, written);
        out[written] = '\0';
        return written;
    }
    iconv(Converter(), nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(sjis);
    size_t inLeft = length;
    char* outPtr = out;
    size_t outLeft = capacity - 1;
    while (inLeft > 0 && outLeft > 0) {
        size_t done = iconv(Converter(), &in, &inLeft, &outPtr, &outLeft);
        if (done != static_cast<size_t>(-1) || errno == E2BIG) break;
        // An invalid or cut-off character: show a mark for it and go on.
        *outPtr++ = '?';
        --outLeft;
        ++in;
        --inLeft;
        iconv(Converter(), nullptr, nullptr, nullptr, nullptr);
    }
    written = static_cast<size_t>(outPtr - out);
    out[written] = '\0';
    return written;
}

std::string SjisToUtf8(const std::string& sjis) {
    // Every Shift-JIS byte becomes at most three UTF-8 bytes.
    std::string out(sjis.size() * 3 + 1, '\0');
    out.resize(SjisToUtf8Into(sjis.data(), sjis.size(), out.data(), out.size()));
    return out;
}

}  // namespace kel::library
