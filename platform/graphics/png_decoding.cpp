// PNG through libpng. libpng reports errors by longjmp, so the decode keeps
// only plain pointers between setjmp and the end, and frees them itself.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/graphics/picture_decoding.h"

namespace kel::graphics {
namespace {

struct MemoryReader {
    const uint8_t* bytes;
    size_t size;
    size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (length > reader->size - reader->at) png_error(png, "the file ends inside the picture");
    std::memcpy(out, reader->bytes + reader->at, length);
    reader->at += length;
}

struct ErrorText {
    char text[128];
};

void OnError(png_structp png, png_const_charp message) {
    auto* error = static_cast<ErrorText*>(png_get_error_ptr(png));
    std::snprintf(error->text, sizeof error->text, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// libpng allocates as much as a chunk's header claims before it reads the
// chunk: a damaged length in a 42-byte file would have it ask for a
// gigabyte. In a whole file every chunk fits in the bytes that follow it.
bool ChunksFitInFile(const uint8_t* bytes, size_t size) {
    constexpr size_t kSignature = 8;
    constexpr size_t kChunkFrame = 12;  // length, type and CRC around the data
    size_t at = kSignature;
    while (size - at >= kChunkFrame) {
        const size_t length = (size_t{bytes[at]} << 24) | (size_t{bytes[at + 1]} << 16) |
                              (size_t{bytes[at + 2]} << 8) | bytes[at + 3];
        if (length > size - at - kChunkFrame) return false;
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0) return true;
        at += kChunkFrame + length;
    }
    return false;
}

}  // namespace

bool LooksLikePng(const uint8_t* bytes, size_t size) {
    return size >= 8 && png_sig_cmp(bytes, 0, 8) == 0;
}

UniqueSurface DecodePng(const uint8_t* bytes, size_t size, std::string* error) {
    if (!ChunksFitInFile(bytes, size)) {
        *error = "a PNG chunk runs past the end of the file";
        return nullptr;
    }
    ErrorText libpngError{"damaged PNG"};
    MemoryReader reader{bytes, size, 0};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &libpngError, OnError, OnWarning);
    if (!png) {
        *error = "out of memory";
        return nullptr;
    }
    png_infop info = png_create_info_struct(png);
    SDL_Surface* volatile surface = nullptr;
    png_bytep* volatile rows = nullptr;

    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        SDL_FreeSurface(surface);
        delete[] rows;
        *error = libpngError.text;
        return nullptr;
    }
    if (!info) png_error(png, "out of memory");
    // libpng refuses larger pictures itself while it reads the header.
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_set_read_fn(png, &reader, ReadFromMemory);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colourType = png_get_color_type(png, info);

    // Everything becomes 8-bit B, G, R, X in memory: 0x00RRGGBB words.
    // Pictures are opaque here; transparency comes from the colour key.
    png_set_expand(png);
    png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    if (colourType & PNG_COLOR_MASK_ALPHA) png_set_strip_alpha(png);
    png_set_bgr(png);
    png_set_filler(png, 0x00, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != width * 4) png_error(png, "unexpected PNG layout");

    surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height),
                                             32, kPixelFormat);
    if (!surface) png_error(png, "out of memory");
    rows = new (std::nothrow) png_bytep[height];
    if (!rows) png_error(png, "out of memory");
    for (png_uint_32 y = 0; y < height; ++y) {
        rows[y] = static_cast<png_bytep>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    }
    png_read_image(png, rows);
    png_read_end(png, nullptr);

    png_destroy_read_struct(&png, &info, nullptr);
    delete[] rows;
    return UniqueSurface(surface);
}

}  // namespace kel::graphics
