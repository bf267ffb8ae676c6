/*
 * Tries the PNG test, then the JPEG test, and hands the bytes to the first decoder whose test
 * passes.
 */
#include "platform/graphics/picture_decoding.h"

namespace kel::graphics {

UniqueSurface DecodePicture(const uint8_t* bytes, size_t size, std::string* error) {
    if (LooksLikePng(bytes, size)) return DecodePng(bytes, size, error);
    if (LooksLikeJpeg(bytes, size)) return DecodeJpeg(bytes, size, error);
    *error = "neither PNG nor JPEG";
    return nullptr;
}

}  // namespace kel::graphics
