// Decodes a picture file by its content, PNG or JPEG, into 0x00RRGGBB pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art_test {

enum class PictureFormat { Unknown, Png, Jpeg };

struct DecodedPicture {
    PictureFormat format = PictureFormat::Unknown;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::string error;  // empty when decoded

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

DecodedPicture Decode(const std::string& path);

}  // namespace art_test
