// JPEG through libjpeg(-turbo). Its errors end in error_exit, which must not
// return, so it longjmps back; between setjmp and the end the decode keeps
// only plain pointers and frees them itself.
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>

#include "platform/graphics/picture_decoding.h"

namespace kel::graphics {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char text[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnError(j_common_ptr jpeg) {
    auto* manager = reinterpret_cast<ErrorManager*>(jpeg->err);
    jpeg->err->format_message(jpeg, manager->text);
    std::longjmp(manager->escape, 1);
}

// libjpeg only warns about a file that ends early or holds damaged data and
// fills in grey; such a picture is damaged for us.
void OnMessage(j_common_ptr jpeg, int level) {
    if (level < 0) OnError(jpeg);
}

}  // namespace

bool LooksLikeJpeg(const uint8_t* bytes, size_t size) {
    return size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

UniqueSurface DecodeJpeg(const uint8_t* bytes, size_t size, std::string* error) {
    jpeg_decompress_struct jpeg{};
    ErrorManager errors{};
    jpeg.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = OnMessage;
    SDL_Surface* volatile surface = nullptr;

    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&jpeg);
        SDL_FreeSurface(surface);
        *error = errors.text;
        return nullptr;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&jpeg, TRUE);
    if (jpeg.image_width > static_cast<JDIMENSION>(kMaxPictureSide) ||
        jpeg.image_height > static_cast<JDIMENSION>(kMaxPictureSide)) {
        jpeg_destroy_decompress(&jpeg);
        *error = "picture too large";
        return nullptr;
    }
    // libjpeg-turbo writes B, G, R, X bytes: 0x00RRGGBB words, our format.
    jpeg.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&jpeg);

    surface =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(jpeg.output_width),
                                       static_cast<int>(jpeg.output_height), 32, kPixelFormat);
    if (!surface) {
        jpeg_destroy_decompress(&jpeg);
        *error = "out of memory";
        return nullptr;
    }
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = static_cast<JSAMPROW>(surface->pixels) +
                       static_cast<size_t>(jpeg.output_scanline) * surface->pitch;
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    return UniqueSurface(surface);
}

}  // namespace kel::graphics
