// Loading, deriving, making and freeing graphics.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/graphics/graphic_table.h"
#include "platform/graphics/picture_decoding.h"
#include "platform/graphics/transparent_colour.h"
#include "platform/library/event_log.h"
#include "platform/library/shift_jis.h"
#include "platform/platform.h"

namespace kel::graphics {
namespace {

// No picture file of the game comes near this; a larger file is not a
// picture we would want to hold in memory.
constexpr long kMaxPictureFileBytes = 64L * 1024 * 1024;

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// ".\dat\GRmap.dat" becomes "./dat/GRmap.dat". The second byte of a
// Shift-JIS character may be 0x5C, which is not a separator there.
std::string LocalPath(const char* path) {
    std::string local;
    for (size_t i = 0; path[i] != '\0'; ++i) {
        unsigned char byte = static_cast<unsigned char>(path[i]);
        if (IsLeadByte(byte) && path[i + 1] != '\0') {
            local += path[i];
            local += path[++i];
        } else {
            local += byte == '\\' ? '/' : path[i];
        }
    }
    return local;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* why) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        *why = "cannot be opened";
        return false;
    }
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(file) : -1;
    ok = ok && size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (!ok) {
        *why = "cannot be read";
    } else if (size == 0) {
        *why = "empty";
        ok = false;
    } else if (size > kMaxPictureFileBytes) {
        *why = "too large";
        ok = false;
    } else {
        bytes->resize(static_cast<size_t>(size));
        ok = std::fread(bytes->data(), 1, bytes->size(), file) == bytes->size();
        if (!ok) *why = "cannot be read";
    }
    std::fclose(file);
    return ok;
}

int AddWholePicture(std::shared_ptr<Picture> picture) {
    SDL_Rect area{0, 0, picture->Width(), picture->Height()};
    return AddGraphic(Graphic{std::move(picture), area});
}

}  // namespace
}  // namespace kel::graphics

using namespace kel;
using namespace kel::graphics;

int LoadGraphFile(const char* path) {
    if (!path) return -1;
    const std::string local = LocalPath(path);
    std::vector<uint8_t> bytes;
    std::string why;
    UniqueSurface pixels;
    if (ReadWholeFile(local, &bytes, &why)) pixels = DecodePicture(bytes.data(), bytes.size(), &why);
    int handle = -1;
    if (pixels) {
        handle = AddWholePicture(std::make_shared<Picture>(std::move(pixels), TransparentColour()));
    }
    if (handle == -1) {
        eventlog::AppLog("LoadGraphFile failed: " + library::SjisToUtf8(path) + " (" + why + ")");
    }
    return handle;
}

int DeriveGraph(int x, int y, int width, int height, int src) {
    Graphic* source = FindGraphic(src);
    if (!source || width <= 0 || height <= 0 || x < 0 || y < 0) return -1;
    // The rectangle is relative to the source graphic and must lie inside it.
    if (x > source->area.w - width || y > source->area.h - height) return -1;
    SDL_Rect area{source->area.x + x, source->area.y + y, width, height};
    return AddGraphic(Graphic{source->picture, area});
}

int CreateBlankGraph(int width, int height) {
    if (backend::ShouldFail("CreateBlankGraph")) return -1;
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return -1;
    UniqueSurface pixels = MakeSurface(width, height);
    if (!pixels) return -1;
    auto picture = std::make_shared<Picture>(std::move(pixels), TransparentColour());
    if (!picture->MakeDrawable()) return -1;
    return AddWholePicture(std::move(picture));
}

int DeleteGraph(int handle, int /*logOnly*/) {
    // The pixels stay while a derived graphic still shows them.
    return RemoveGraphic(handle) ? 0 : -1;
}
