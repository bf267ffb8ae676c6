/*
 * Turns a picture into packed red, green and blue bytes and hands them to the image library, PNG
 * in one call and JPEG row by row. RgbBytes is the shared first step and keeps the pixels in their
 * stored order, top row first. There is no alpha channel, so transparent pixels land in the file
 * as plain cyan.
 */
#include "assets/art/image_files.h"

#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace art {
namespace {

std::vector<unsigned char> RgbBytes(const Image& image)
{
    std::vector<unsigned char> rgb;
    rgb.reserve(image.Pixels().size() * 3);
    for (Colour c : image.Pixels()) {
        rgb.push_back(static_cast<unsigned char>(Red(c)));
        rgb.push_back(static_cast<unsigned char>(Green(c)));
        rgb.push_back(static_cast<unsigned char>(Blue(c)));
    }
    return rgb;
}

// unique_ptr skips its deleter for a null pointer, so fclose is not reached when fopen fails.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool WritePng(const std::filesystem::path& path, const Image& image)
{
    std::vector<unsigned char> rgb = RgbBytes(image);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width());
    png.height = static_cast<png_uint_32>(image.Height());
    png.format = PNG_FORMAT_RGB;
    // The stride is width * 3 because the rows are packed without padding.
    if (!png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), image.Width() * 3, nullptr)) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), png.message);
        return false;
    }
    return true;
}

bool WriteJpeg(const std::filesystem::path& path, const Image& image)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        std::perror(path.c_str());
        return false;
    }
    std::vector<unsigned char> rgb = RgbBytes(image);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager goes in first, since jpeg_create_compress already reports through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(image.Width());
    info.image_height = static_cast<JDIMENSION>(image.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before this call; quality and coding
    // options come after it, or they would be overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kJpegQuality, TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // jpeg_write_scanlines advances next_scanline, which ends the loop; at width 320, row 2
        // starts at byte 1920.
        JSAMPROW row = &rgb[static_cast<std::size_t>(info.next_scanline) * image.Width() * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    if (std::ferror(file.get())) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace art
