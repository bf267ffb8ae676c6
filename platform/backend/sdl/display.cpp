// The main window or the full screen, and presenting the picture to it.
//
// The picture goes into the window's own framebuffer (on X11 a shared-
// memory image that the X server copies), scaled by our own loop. SDL's
// renderers are never used: on a machine without a GPU its OpenGL renderer
// runs on Mesa's software rasteriser, which costs a large share of a core
// and tens of megabytes for a picture this small, and there is no way to
// ask for GL without loading that rasteriser to find out.
#include <SDL.h>
#include <SDL_syswm.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/picture_scaler.h"
#include "platform/backend/sdl/sdl_display.h"
#include "platform/library/event_log.h"
#include "platform/library/sdl_owners.h"

namespace kel::sdl {
namespace {

struct MainWindow {
    library::UniqueWindow window;
    bool videoStarted = false;
    int connectionFd = -1;
    // The framebuffer as last painted: a new surface (after a size change)
    // is painted black around the picture once, then only the picture.
    const SDL_Surface* painted = nullptr;
    int paintedWidth = 0, paintedHeight = 0;
    bool sizeChanged = false;
    PictureScaler scaler;
    // For a framebuffer that is not 0x00RRGGBB (a 16-bit or 30-bit display).
    std::vector<uint32_t> converted;
};

MainWindow g_main;
std::string g_caption = "Kelmaris";

bool IsXrgb8888(const SDL_PixelFormat* f) {
    return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0x00FF00 &&
           f->Bmask == 0x0000FF;
}

int ConnectionFdOf(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        return ConnectionNumber(info.info.x11.display);
    }
#else
    (void)window;
#endif
    return -1;
}

// The framebuffer at the window's present size, painted black when it is
// new; null when there is none.
SDL_Surface* Framebuffer(bool* wholeSurface) {
    SDL_Surface* surface = SDL_GetWindowSurface(g_main.window.get());
    if (!surface) return nullptr;
    *wholeSurface = g_main.sizeChanged || surface != g_main.painted ||
                    surface->w != g_main.paintedWidth || surface->h != g_main.paintedHeight;
    if (*wholeSurface) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        const Placement p = PlacePicture(surface->w, surface->h);
        eventlog::AppLog("Picture " + std::to_string(p.width) + "x" + std::to_string(p.height) +
                         " at " + std::to_string(p.x) + "," + std::to_string(p.y) + " in a " +
                         std::to_string(surface->w) + "x" + std::to_string(surface->h) + " window");
        g_main.painted = surface;
        g_main.paintedWidth = surface->w;
        g_main.paintedHeight = surface->h;
        g_main.sizeChanged = false;
    }
    return surface;
}

void CopyIntoFramebuffer(SDL_Surface* surface, const uint32_t* pixels, int width, int height,
                         int pitchBytes, const Placement& p) {
    if (IsXrgb8888(surface->format)) {
        g_main.scaler.Scale(pixels, width, height, pitchBytes,
                            static_cast<uint32_t*>(surface->pixels), surface->pitch, p);
        return;
    }
    const Placement atOrigin{0, 0, p.width, p.height};
    g_main.converted.resize(static_cast<size_t>(p.width) * p.height);
    const int convertedPitch = p.width * static_cast<int>(sizeof(uint32_t));
    g_main.scaler.Scale(pixels, width, height, pitchBytes, g_main.converted.data(), convertedPitch,
                        atOrigin);
    auto* target = static_cast<uint8_t*>(surface->pixels) +
                   static_cast<ptrdiff_t>(p.y) * surface->pitch +
                   p.x * surface->format->BytesPerPixel;
    SDL_ConvertPixels(p.width, p.height, SDL_PIXELFORMAT_RGB888, g_main.converted.data(),
                      convertedPitch, surface->format->format, target, surface->pitch);
}

}  // namespace

uint32_t MainWindowId() { return g_main.window ? SDL_GetWindowID(g_main.window.get()) : 0; }

int DisplayConnectionFd() { return g_main.connectionFd; }

void WindowSizeChanged() { g_main.sizeChanged = true; }

void RedrawLastPicture() {
    // A framebuffer of the old size holds the last picture; after a size
    // change the next present paints the new one.
    if (g_main.window && !g_main.sizeChanged && g_main.painted)
        SDL_UpdateWindowSurface(g_main.window.get());
}

}  // namespace kel::sdl

namespace kel::backend {

using sdl::g_main;

bool OpenDisplay(int width, int height, bool windowed, std::string* error) {
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        CloseDisplay();
        return false;
    };
    // Without this SDL may back the framebuffer with one of its renderers,
    // which would be OpenGL.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("video");
    g_main.videoStarted = true;

    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (!windowed) {
        // Full screen is the window manager's to give; without one the
        // request goes unanswered, so the window is made the display's size
        // and place from the start.
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(0, &bounds) != 0) return fail("display bounds");
        x = bounds.x;
        y = bounds.y;
        width = bounds.w;
        height = bounds.h;
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    g_main.window.reset(SDL_CreateWindow(sdl::g_caption.c_str(), x, y, width, height, flags));
    if (!g_main.window) return fail("window");
    g_main.connectionFd = sdl::ConnectionFdOf(g_main.window.get());

    if (!SDL_GetWindowSurface(g_main.window.get())) return fail("window framebuffer");
    eventlog::AppLog(std::string("Presenting through the window's framebuffer (") +
                     SDL_GetCurrentVideoDriver() + "), scaled by whole pixels, no OpenGL");
    bool wholeSurface = false;
    sdl::Framebuffer(&wholeSurface);

    if (!windowed) SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    SDL_UpdateWindowSurface(g_main.window.get());
    sdl::StartClock();
    return true;
}

void CloseDisplay() {
    if (g_main.videoStarted) SDL_StopTextInput();
    g_main.window.reset();
    g_main.connectionFd = -1;
    g_main.painted = nullptr;
    g_main.paintedWidth = g_main.paintedHeight = 0;
    g_main.sizeChanged = false;
    if (g_main.videoStarted) {
        SDL_ShowCursor(SDL_ENABLE);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        g_main.videoStarted = false;
    }
}

void Present(const uint32_t* pixels, int width, int height, int pitchBytes) {
    if (!g_main.window || !pixels || width <= 0 || height <= 0) return;
    bool wholeSurface = false;
    SDL_Surface* surface = sdl::Framebuffer(&wholeSurface);
    if (!surface) return;
    const int perGamePixel = sdl::PixelsPerGamePixel(width, height);
    const sdl::Placement p =
        sdl::PlacePicture(surface->w, surface->h, width / perGamePixel, height / perGamePixel);
    if (p.width <= 0 || p.height <= 0) return;
    sdl::CopyIntoFramebuffer(surface, pixels, width, height, pitchBytes, p);
    if (wholeSurface) {
        SDL_UpdateWindowSurface(g_main.window.get());
    } else {
        const SDL_Rect picture{p.x, p.y, p.width, p.height};
        SDL_UpdateWindowSurfaceRects(g_main.window.get(), &picture, 1);
    }
}

void SetCaption(const char* utf8) {
    sdl::g_caption = utf8;
    if (g_main.window) SDL_SetWindowTitle(g_main.window.get(), utf8);
}

}  // namespace kel::backend
