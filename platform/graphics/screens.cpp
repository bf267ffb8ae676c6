// The back and front screens, the draw target and presenting.
#include "platform/graphics/screens.h"

#include <memory>

#include "platform/backend/backend.h"
#include "platform/graphics/draw_state.h"
#include "platform/graphics/graphic_table.h"
#include "platform/graphics/transparent_colour.h"
#include "platform/platform.h"
#include "platform/text/fonts.h"

namespace kel::graphics {
namespace {

struct Screens {
    std::unique_ptr<Picture> back;
    std::unique_ptr<Picture> front;
    int target = SCREEN_BACK;  // or the handle of a drawable graphic
};

// Never destroyed, so that exit finds no half-gone pictures.
Screens& S() {
    static auto* screens = new Screens;
    return *screens;
}

std::unique_ptr<Picture> MakeScreen(int width, int height) {
    UniqueSurface surface = MakeSurface(width, height);
    if (!surface) return nullptr;
    auto screen = std::make_unique<Picture>(std::move(surface), 0);
    if (!screen->MakeDrawable()) return nullptr;
    return screen;
}

// SDL leaves the unused top byte of our pixels as its blitters please
// (0xFF after a blit from a texture with alpha); the backends are promised
// 0x00RRGGBB, and no SDL conversion clears an unused byte, so it is done here.
void ClearUnusedBytes(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                static_cast<size_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) row[x] &= 0x00FFFFFFu;
    }
}

void PresentFront() {
    Picture& front = *S().front;
    front.canvas->Flush();
    SDL_Surface* surface = front.pixels.get();
    ClearUnusedBytes(surface);
    backend::Present(static_cast<const uint32_t*>(surface->pixels), surface->w, surface->h,
                     surface->pitch);
}

// The picture behind SCREEN_BACK, SCREEN_FRONT or a graphic handle, with the
// rectangle of it that the handle shows.
Picture* Resolve(int screen, SDL_Rect* area) {
    Picture* picture = nullptr;
    if (screen == SCREEN_BACK) {
        picture = S().back.get();
    } else if (screen == SCREEN_FRONT) {
        picture = S().front.get();
    } else if (Graphic* graphic = FindGraphic(screen)) {
        *area = graphic->area;
        return graphic->picture.get();
    }
    if (picture) *area = SDL_Rect{0, 0, picture->Width(), picture->Height()};
    return picture;
}

}  // namespace

bool InitScreens(int width, int height) {
    ShutdownScreens();
    S().back = MakeScreen(width, height);
    S().front = MakeScreen(width, height);
    if (!S().back || !S().front) {
        ShutdownScreens();
        return false;
    }
    return true;
}

void ShutdownScreens() {
    // Everything the library made goes with it; the textures the canvases
    // hold go before the canvases.
    text::ShutdownFonts();
    RemoveAllGraphics();
    S() = Screens{};
    ResetDrawState();
    ResetTransparentColour();
}

uint32_t ReadPixel(int screen, int x, int y) {
    SDL_Rect area{};
    Picture* picture = Resolve(screen, &area);
    if (!picture || x < 0 || y < 0 || x >= area.w || y >= area.h) return 0;
    return picture->PixelAt(area.x + x, area.y + y);
}

Canvas* TargetCanvas() {
    if (S().target == SCREEN_FRONT) {
        return S().front ? S().front->canvas.get() : nullptr;
    }
    if (S().target != SCREEN_BACK) {
        if (Graphic* graphic = FindGraphic(S().target)) {
            return graphic->picture->canvas.get();
        }
        // The target graphic was deleted: the back screen takes its place.
        S().target = SCREEN_BACK;
    }
    return S().back ? S().back->canvas.get() : nullptr;
}

}  // namespace kel::graphics

using namespace kel::graphics;

int SetDrawScreen(int screen) {
    if (!S().back) return -1;
    if (screen != SCREEN_BACK && screen != SCREEN_FRONT) {
        Graphic* graphic = FindGraphic(screen);
        if (!graphic || !graphic->picture->canvas) return -1;
    }
    // What was drawn straight onto the visible screen is shown once the game
    // has finished with it.
    if (S().target == SCREEN_FRONT && screen != SCREEN_FRONT) PresentFront();
    S().target = screen;
    return 0;
}

int FlipScreen(void) {
    if (!S().back) return -1;
    Picture& back = *S().back;
    Picture& front = *S().front;
    back.canvas->Flush();
    front.canvas->Flush();
    SDL_SetSurfaceBlendMode(back.pixels.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(back.pixels.get(), nullptr, front.pixels.get(), nullptr);
    front.canvas->MarkChanged();
    PresentFront();
    return 0;
}
