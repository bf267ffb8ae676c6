#include "platform/graphics/picture_decoding.h"

namespace kel::graphics {

UniqueSurface DecodePicture(const uint8_t* bytes, size_t size, std::string* why) {
    if (LooksLikePng(bytes, size)) return DecodePng(bytes, size, why);
    if (LooksLikeJpeg(bytes, size)) return DecodeJpeg(bytes, size, why);
    *why = "neither PNG nor JPEG";
    return nullptr;
}

}  // namespace kel::graphics
