// The main window or the full screen, and presenting the picture to it.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_display.h"
#include "platform/library/sdl_owners.h"

namespace kel::sdl {
namespace {

struct Display {
    library::UniqueWindow window;
    library::UniqueRenderer renderer;
    library::UniqueTexture texture;
    int textureWidth = 0;
    int textureHeight = 0;
    bool videoStarted = false;
};

Display g_display;
std::string g_caption = "Kelmaris";

bool MakeTexture(int width, int height) {
    g_display.texture.reset(SDL_CreateTexture(g_display.renderer.get(), SDL_PIXELFORMAT_RGB888,
                                              SDL_TEXTUREACCESS_STREAMING, width, height));
    g_display.textureWidth = g_display.texture ? width : 0;
    g_display.textureHeight = g_display.texture ? height : 0;
    return g_display.texture != nullptr;
}

void ShowTexture() {
    SDL_Renderer* renderer = g_display.renderer.get();
    // Black around the picture when the full screen is not a whole multiple.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (g_display.texture) SDL_RenderCopy(renderer, g_display.texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

}  // namespace

uint32_t MainWindowId() {
    return g_display.window ? SDL_GetWindowID(g_display.window.get()) : 0;
}

void RedrawLastPicture() {
    if (g_display.renderer) ShowTexture();
}

}  // namespace kel::sdl

namespace kel::backend {

using sdl::g_display;

bool OpenDisplay(int width, int height, bool windowed, std::string* error) {
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        CloseDisplay();
        return false;
    };
    // The picture is pixel art: scaled by whole pixels, never smoothed.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("video");
    g_display.videoStarted = true;

    Uint32 flags = SDL_WINDOW_SHOWN;
    if (!windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    g_display.window.reset(SDL_CreateWindow(sdl::g_caption.c_str(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!g_display.window) return fail("window");

    g_display.renderer.reset(SDL_CreateRenderer(g_display.window.get(), -1, 0));
    if (!g_display.renderer) {
        g_display.renderer.reset(
            SDL_CreateRenderer(g_display.window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!g_display.renderer) return fail("renderer");
    SDL_RenderSetLogicalSize(g_display.renderer.get(), width, height);
    SDL_RenderSetIntegerScale(g_display.renderer.get(), SDL_TRUE);
    if (!sdl::MakeTexture(width, height)) return fail("texture");

    if (!windowed) SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    sdl::ShowTexture();
    sdl::StartClock();
    return true;
}

void CloseDisplay() {
    if (g_display.videoStarted) SDL_StopTextInput();
    g_display.texture.reset();
    g_display.renderer.reset();
    g_display.window.reset();
    if (g_display.videoStarted) {
        SDL_ShowCursor(SDL_ENABLE);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        g_display.videoStarted = false;
    }
}

void Present(const uint32_t* pixels, int width, int height, int pitchBytes) {
    if (!g_display.renderer || !pixels) return;
    if (width != g_display.textureWidth || height != g_display.textureHeight) {
        if (!sdl::MakeTexture(width, height)) return;
        SDL_RenderSetLogicalSize(g_display.renderer.get(), width, height);
    }
    SDL_UpdateTexture(g_display.texture.get(), nullptr, pixels, pitchBytes);
    sdl::ShowTexture();
}

void SetCaption(const char* utf8) {
    sdl::g_caption = utf8;
    if (g_display.window) SDL_SetWindowTitle(g_display.window.get(), utf8);
}

}  // namespace kel::backend
