// Pictures decoded from the bytes of a file, by content: PNG or JPEG.
#ifndef KELMARIS_PLATFORM_GRAPHICS_PICTURE_DECODING_H
#define KELMARIS_PLATFORM_GRAPHICS_PICTURE_DECODING_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/graphics/sdl_handles.h"

namespace kel::graphics {

// Pictures larger than this either way are refused before any pixel memory
// is taken: a damaged header must not make us allocate gigabytes.
constexpr int kMaxPictureSide = 4096;

bool LooksLikePng(const uint8_t* bytes, size_t size);
bool LooksLikeJpeg(const uint8_t* bytes, size_t size);

// The picture in kPixelFormat, or null with the reason in *error.
UniqueSurface DecodePng(const uint8_t* bytes, size_t size, std::string* error);
UniqueSurface DecodeJpeg(const uint8_t* bytes, size_t size, std::string* error);

// Whichever of the two the bytes hold.
UniqueSurface DecodePicture(const uint8_t* bytes, size_t size, std::string* error);

}  // namespace kel::graphics

#endif
