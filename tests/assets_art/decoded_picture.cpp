/*
 * Reads a whole file into memory, tells PNG from JPEG by its leading bytes and hands it to the
 * matching library. Both decoders ask for RGB rows without padding, set the width and height, and
 * end in FromRgb, which packs the triples. A reported failure goes into the error text and leaves
 * the size at 0 and the pixels empty, while the format still names the decoder that was tried.
 */
#include "tests/assets_art/decoded_picture.h"

#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include "tests/support/files.h"

namespace art_test {
namespace {

// Width and height must be set first, and rgb must hold three bytes per pixel. Bytes 0x12, 0x34,
// 0x56 become 0x00123456.
void FromRgb(DecodedPicture& picture, const std::vector<unsigned char>& rgb)
{
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (std::size_t i = 0; i < picture.pixels.size(); i++) {
        picture.pixels[i] = (static_cast<std::uint32_t>(rgb[i * 3]) << 16) |
                            (static_cast<std::uint32_t>(rgb[i * 3 + 1]) << 8) | rgb[i * 3 + 2];
    }
}

void DecodePng(const std::vector<unsigned char>& bytes, DecodedPicture& picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        picture.error = image.message;
        return;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    // The buffer starts zeroed and no background is given, so transparent parts blend onto black.
    // Stride 0 means rows packed without gaps.
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        picture.error = image.message;
        return;
    }
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    FromRgb(picture, rgb);
}

void DecodeJpeg(std::vector<unsigned char>& bytes, DecodedPicture& picture)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), bytes.size());
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        picture.error = "bad JPEG header";
        jpeg_destroy_decompress(&info);
        return;
    }
    // Reading the header sets the default output colours, so RGB is chosen after it, and before
    // the start, which fixes output_width and output_height.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    std::vector<unsigned char> rgb(static_cast<std::size_t>(picture.width) * picture.height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &rgb[static_cast<std::size_t>(info.output_scanline) * picture.width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    FromRgb(picture, rgb);
}

}  // namespace

DecodedPicture Decode(const std::string& path)
{
    DecodedPicture picture;
    std::vector<unsigned char> bytes = testsupport::ReadBytes(path);
    // The size test comes first because the compare reads eight bytes; 0 means a match.
    if (bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0) {
        picture.format = PictureFormat::Png;
        DecodePng(bytes, picture);
    } else if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        picture.format = PictureFormat::Jpeg;
        DecodeJpeg(bytes, picture);
    } else {
        picture.error = bytes.empty() ? "missing or empty" : "neither PNG nor JPEG";
    }
    return picture;
}

}  // namespace art_test
