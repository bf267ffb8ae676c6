// Any bytes as a picture file: decoding by content gives either a picture
// of sane size in the layer's pixel format, every pixel of it readable, or
// nothing with a reason. Bytes that are neither PNG nor JPEG never decode.
#include <cstdint>
#include <string>

#include "platform/graphics/picture_decoding.h"
#include "tests/fuzz/fuzz_check.h"

using namespace kel::graphics;

// Where the pixels read go, so that the reads are not optimised away.
volatile uint32_t g_pixelSink;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string why;
    UniqueSurface picture = DecodePicture(data, size, &why);
    if (!picture) {
        FUZZ_CHECK(!why.empty());
        return 0;
    }
    FUZZ_CHECK(LooksLikePng(data, size) || LooksLikeJpeg(data, size));
    FUZZ_CHECK(picture->w >= 1 && picture->w <= kMaxPictureSide);
    FUZZ_CHECK(picture->h >= 1 && picture->h <= kMaxPictureSide);
    FUZZ_CHECK(picture->format->format == kPixelFormat);
    FUZZ_CHECK(picture->pitch >= 4 * picture->w);

    // Touching every pixel lets AddressSanitizer see a buffer shorter than
    // the picture claims.
    uint32_t mixed = 0;
    for (int y = 0; y < picture->h; y++) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) +
                                                            static_cast<size_t>(y) * picture->pitch);
        for (int x = 0; x < picture->w; x++) mixed ^= row[x];
    }
    g_pixelSink = mixed;
    return 0;
}
