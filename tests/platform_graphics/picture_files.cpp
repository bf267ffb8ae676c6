/*
 * Turns pixels held in memory into PNG or JPEG bytes and writes them to disk, so tests can load
 * pictures whose exact content they know. A test usually builds Pixels with Filled, changes a few
 * through At, encodes them and passes the string to WriteFile. Both encoders work wholly in
 * memory, which lets a test cut or alter the bytes before they are written.
 */
#include "tests/platform_graphics/picture_files.h"

#include <png.h>
#include <stdio.h>

#include <jpeglib.h>

#include <stdexcept>

#include "tests/support/files.h"

namespace fixture {
namespace {

// libpng calls this for each piece of output; the io pointer is the std::string that PngBytes gave
// to png_set_write_fn.
void AppendToString(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// Must be given even though memory needs no flushing: with a null here libpng falls back to its
// own flush, which takes the io pointer for a FILE.
void NoFlush(png_structp) {}

}  // namespace

Pixels Filled(int width, int height, uint32_t colour) {
    Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.rgb.assign(static_cast<size_t>(width) * height, colour);
    return pixels;
}

std::string PngBytes(const Pixels& pixels, int colourType, int interlace) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error handlers given, libpng reports an error by jumping back here, and it leaves as
    // an exception.
    if (setjmp(png_jmpbuf(png))) throw std::runtime_error("PNG fixture could not be written");
    png_set_write_fn(png, &out, AppendToString, NoFlush);
    png_set_IHDR(png, info, pixels.width, pixels.height, 8, colourType, interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Known only once the header is set: 1 for grey, 2 for grey with alpha, 3 for RGB and 4 for
    // RGBA.
    const int channels = png_get_channels(png, info);
    std::vector<png_byte> image(static_cast<size_t>(pixels.width) * pixels.height * channels);
    std::vector<png_bytep> rows(pixels.height);
    for (int y = 0; y < pixels.height; ++y) {
        png_bytep row = &image[static_cast<size_t>(y) * pixels.width * channels];
        rows[y] = row;
        for (int x = 0; x < pixels.width; ++x) {
            uint32_t c = pixels.rgb[static_cast<size_t>(y) * pixels.width + x];
            png_bytep out = row + x * channels;
            if (colourType & PNG_COLOR_MASK_COLOR) {
                out[0] = (c >> 16) & 0xFF;
                out[1] = (c >> 8) & 0xFF;
                out[2] = c & 0xFF;
            } else {
                out[0] = (c >> 16) & 0xFF;
            }
            // Alpha is the last channel in both kinds that have it, index 1 or 3.
            if (colourType & PNG_COLOR_MASK_ALPHA) out[channels - 1] = 0xFF;
        }
    }
    // Takes all rows at once because an interlaced picture is written in several passes over them.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::string JpegBytes(const Pixels& pixels, int quality) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer, libjpeg allocates the memory itself and enlarges it as needed.
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = pixels.width;
    jpeg.image_height = pixels.height;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    // TRUE keeps the quantisation tables within baseline limits at any quality.
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(pixels.width) * 3);
    // jpeg_write_scanlines advances next_scanline, so the loop has no counter of its own.
    while (jpeg.next_scanline < jpeg.image_height) {
        int y = static_cast<int>(jpeg.next_scanline);
        for (int x = 0; x < pixels.width; ++x) {
            uint32_t c = pixels.rgb[static_cast<size_t>(y) * pixels.width + x];
            row[x * 3] = (c >> 16) & 0xFF;
            row[x * 3 + 1] = (c >> 8) & 0xFF;
            row[x * 3 + 2] = c & 0xFF;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    // Buffer and size are final only after jpeg_finish_compress, and the copy must be made before
    // the free below.
    std::string out(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&jpeg);
    // jpeg_destroy_compress does not release the output buffer; that is left to the caller.
    free(buffer);
    return out;
}

void WriteFile(const std::string& path, const std::string& bytes) { testsupport::WriteText(path, bytes); }

}  // namespace fixture
