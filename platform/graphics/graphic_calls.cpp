// Loading, deriving, making and freeing graphics.
#include <string>
#include <vector>

#include "platform/graphics/graphic_table.h"
#include "platform/graphics/picture_decoding.h"
#include "platform/graphics/transparent_colour.h"
#include "platform/library/event_log.h"
#include "platform/library/forced_failures.h"
#include "platform/library/game_files.h"
#include "platform/library/shift_jis.h"
#include "platform/platform.h"

namespace kel::graphics {
namespace {

// No picture file of the game comes near this; a larger file is not a
// picture we would want to hold in memory.
constexpr size_t kMaxPictureFileBytes = 64u << 20;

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
    std::string error;
    UniqueSurface pixels;
    const auto bytes = library::ReadGameFile(path, kMaxPictureFileBytes, &error);
    if (bytes && bytes->empty()) {
        error = "empty";
    } else if (bytes) {
        pixels = DecodePicture(bytes->data(), bytes->size(), &error);
    }
    int handle = -1;
    if (pixels) {
        handle = AddWholePicture(std::make_shared<Picture>(std::move(pixels), TransparentColour()));
    }
    if (handle == -1) {
        eventlog::AppLog("LoadGraphFile failed: " + library::SjisToUtf8(path) + " (" + error + ")");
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
    if (library::FailureForced("CreateBlankGraph")) return -1;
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
