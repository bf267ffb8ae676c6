// Small picture files made in the test: PNG through libpng, JPEG through
// libjpeg, from 0x00RRGGBB pixels.
#ifndef KELMARIS_TESTS_PLATFORM_GRAPHICS_PICTURE_FILES_H
#define KELMARIS_TESTS_PLATFORM_GRAPHICS_PICTURE_FILES_H

#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgb;  // row-major
    uint32_t& At(int x, int y) { return rgb[static_cast<size_t>(y) * width + x]; }
};

Pixels Filled(int width, int height, uint32_t colour);

// Written as 8-bit RGB, non-interlaced, unless asked otherwise (libpng's
// PNG_COLOR_TYPE_* and PNG_INTERLACE_*; grey keeps the red channel, alpha is
// opaque).
std::string PngBytes(const Pixels& pixels, int colourType = 2, int interlace = 0);
std::string JpegBytes(const Pixels& pixels, int quality);
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace fixture

#endif
