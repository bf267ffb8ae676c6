// Writes pictures as PNG (libpng) or JPEG (libjpeg). Neither writer stores a
// time or any other per-run field, so the files repeat byte for byte.
#pragma once

#include <filesystem>

#include "assets/art/image.h"

namespace art {

inline constexpr int kJpegQuality = 92;

// Both return false (after printing why) when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const Image& image);
bool WriteJpeg(const std::filesystem::path& path, const Image& image);

}  // namespace art
