#include "platform/graphics/picture.h"

#include <algorithm>
#include <vector>

namespace kel::graphics {
namespace {

// Every living canvas, so that a picture that goes can take its textures
// out of all of them.
// Never destroyed: pictures may still go while the process exits.
std::vector<Canvas*>& Canvases() {
    static auto* canvases = new std::vector<Canvas*>;
    return *canvases;
}

uint64_t NextPictureId() {
    static uint64_t next = 1;
    return next++;
}

}  // namespace

UniqueSurface MakeSurface(int width, int height) {
    UniqueSurface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat));
    if (surface) SDL_FillRect(surface.get(), nullptr, 0);
    return surface;
}

Canvas::Canvas(SDL_Surface* target)
    : surface(target), renderer(SDL_CreateSoftwareRenderer(target)) {
    Canvases().push_back(this);
}

Canvas::~Canvas() {
    textures.clear();
    auto& all = Canvases();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Canvas::Flush() {
    if (renderer) SDL_RenderFlush(renderer.get());
}

Picture::Picture(UniqueSurface surface, uint32_t key)
    : id(NextPictureId()), pixels(std::move(surface)), colourKey(key) {}

Picture::~Picture() {
    for (Canvas* other : Canvases()) other->textures.erase(id);
}

bool Picture::MakeDrawable() {
    auto made = std::make_unique<Canvas>(pixels.get());
    if (!made->renderer) return false;
    canvas = std::move(made);
    return true;
}

uint32_t Picture::PixelAt(int x, int y) {
    if (canvas) canvas->Flush();
    const auto* row =
        static_cast<const uint8_t*>(pixels->pixels) + static_cast<size_t>(y) * pixels->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] & 0x00FFFFFFu;
}

PixelRect Picture::PixelsOf(const SDL_Rect& area) {
    if (canvas) canvas->Flush();
    const int pitch = pixels->pitch / static_cast<int>(sizeof(uint32_t));
    auto* first =
        static_cast<uint32_t*>(pixels->pixels) + static_cast<ptrdiff_t>(area.y) * pitch + area.x;
    return PixelRect{first, pitch, area.w, area.h};
}

PixelRect Canvas::Pixels() const {
    return PixelRect{static_cast<uint32_t*>(surface->pixels),
                     surface->pitch / static_cast<int>(sizeof(uint32_t)), surface->w, surface->h};
}

SDL_Texture* Picture::TextureFor(Canvas& target, CopyKind kind) {
    uint64_t version = 0;
    if (canvas) {
        canvas->Flush();
        version = canvas->version;
    }
    const bool keyed = kind.keyed;
    Canvas::CachedTexture& slot = target.textures[id][kind.Index()];
    if (slot.texture && slot.version == version) return slot.texture.get();

    SDL_Surface* source = pixels.get();
    if (slot.texture && !keyed) {
        // Same size and format: a straight copy of the new pixels.
        if (SDL_UpdateTexture(slot.texture.get(), nullptr, source->pixels, source->pitch) == 0) {
            slot.version = version;
            return slot.texture.get();
        }
    }
    // SDL turns a surface's colour key into transparent texels when it makes
    // the texture, so the keyed texture is the surface with its key set.
    if (keyed) {
        SDL_SetColorKey(source, SDL_TRUE,
                        SDL_MapRGB(source->format, (colourKey >> 16) & 0xFF,
                                   (colourKey >> 8) & 0xFF, colourKey & 0xFF));
    }
    slot.texture.reset(SDL_CreateTextureFromSurface(target.renderer.get(), source));
    if (keyed) SDL_SetColorKey(source, SDL_FALSE, 0);
    slot.version = version;
    return slot.texture.get();
}

}  // namespace kel::graphics
