// The back and front screens, the draw target and presenting.
#include "platform/graphics/screens.h"

#include <memory>

#include "platform/backend/backend.h"
#include "platform/graphics/draw_state.h"
#include "platform/graphics/graphic_table.h"
#include "platform/graphics/pixel_routines.h"
#include "platform/graphics/transparent_colour.h"
#include "platform/platform.h"
#include "platform/text/fonts.h"

namespace kel::graphics {
namespace {

struct Screens {
    std::unique_ptr<Picture> back;
    std::unique_ptr<Picture> front;
    int target = SCREEN_BACK;  // or the handle of a drawable graphic
    // A flip hands the back screen's pixels to the front screen, and the
    // back screen then holds the same picture only in principle: it gets
    // its copy when something needs it, and never when the next draw sets
    // every pixel of it anyway, as a frame that starts with a full-screen
    // picture or box does.
    bool backAwaitsCopy = false;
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

// Gives the back screen the picture it holds in principle.
void CopyBackFromFront() {
    Screens& screens = S();
    if (!screens.backAwaitsCopy) return;
    screens.backAwaitsCopy = false;
    Canvas& back = *screens.back->canvas;
    CopyPixelRows(screens.front->canvas->Pixels(), back.Pixels());
    back.unusedBytesMaybeSet = screens.front->canvas->unusedBytesMaybeSet;
    back.MarkChanged();
}

bool Covers(const SDL_Rect& rect, const SDL_Surface* surface) {
    return rect.x <= 0 && rect.y <= 0 && static_cast<long long>(rect.x) + rect.w >= surface->w &&
           static_cast<long long>(rect.y) + rect.h >= surface->h;
}

// The backends are promised 0x00RRGGBB; SDL's blitters leave the unused top
// byte as they please (0xFF after a blit from a texture with alpha), the
// layer's own loops leave it 0.
void PresentFront() {
    Canvas& front = *S().front->canvas;
    front.Flush();
    const PixelRect pixels = front.Pixels();
    if (front.unusedBytesMaybeSet) {
        ClearUnusedBytes(pixels);
        front.unusedBytesMaybeSet = false;
    }
    backend::Present(pixels.pixels, pixels.width, pixels.height,
                     pixels.pitch * static_cast<int>(sizeof(uint32_t)));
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
    if (screen == SCREEN_BACK) CopyBackFromFront();
    SDL_Rect area{};
    Picture* picture = Resolve(screen, &area);
    if (!picture || x < 0 || y < 0 || x >= area.w || y >= area.h) return 0;
    return picture->PixelAt(area.x + x, area.y + y);
}

Canvas* TargetCanvas(const SDL_Rect* overwritten) {
    if (S().target == SCREEN_FRONT) {
        // The front screen changes: the back screen's picture must be had first.
        CopyBackFromFront();
        return S().front ? S().front->canvas.get() : nullptr;
    }
    if (S().target != SCREEN_BACK) {
        if (Graphic* graphic = FindGraphic(S().target)) {
            return graphic->picture->canvas.get();
        }
        // The target graphic was deleted: the back screen takes its place.
        S().target = SCREEN_BACK;
    }
    if (!S().back) return nullptr;
    if (S().backAwaitsCopy && overwritten && Covers(*overwritten, S().back->pixels.get())) {
        S().backAwaitsCopy = false;
    }
    CopyBackFromFront();
    return S().back->canvas.get();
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
    Screens& screens = S();
    if (!screens.back) return -1;
    // Nothing drawn since the last flip: the front screen shows it already.
    if (screens.backAwaitsCopy) {
        PresentFront();
        return 0;
    }
    screens.back->canvas->Flush();
    screens.front->canvas->Flush();
    std::swap(screens.back, screens.front);
    screens.backAwaitsCopy = true;
    screens.front->canvas->MarkChanged();
    PresentFront();
    return 0;
}
