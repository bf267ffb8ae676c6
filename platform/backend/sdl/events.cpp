// Window events: keys to the key table, typed characters to the queue, the
// close box, and standing still while the window is inactive.
#include <SDL.h>
#include <poll.h>

#include <chrono>
#include <thread>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/scancode_map.h"
#include "platform/backend/sdl/sdl_display.h"
#include "platform/input/input_feed.h"

namespace kel::sdl {
namespace {

bool g_closed = false;
// Inactive only after the window has been told so: under an X server
// without a window manager no focus event ever comes.
bool g_focusLost = false;
bool g_minimised = false;

bool Inactive() { return !g_closed && (g_focusLost || g_minimised); }

// The keys that type no text but still reach the character queue, with the
// keyboard's auto-repeat.
int CharCodeOfKey(SDL_Scancode key) {
    switch (key) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return input::kCharEnter;
        case SDL_SCANCODE_RIGHT: return input::kCharRight;
        case SDL_SCANCODE_LEFT: return input::kCharLeft;
        case SDL_SCANCODE_UP: return input::kCharUp;
        case SDL_SCANCODE_DOWN: return input::kCharDown;
        default: return 0;
    }
}

void HandleWindowEvent(const SDL_WindowEvent& e) {
    if (e.windowID != MainWindowId()) return;
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            g_focusLost = true;
            // Its key-up events go to another window now.
            input::ReleaseAllKeys();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: g_focusLost = false; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            g_minimised = true;
            input::ReleaseAllKeys();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED: g_minimised = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: WindowSizeChanged(); break;
        case SDL_WINDOWEVENT_EXPOSED: RedrawLastPicture(); break;
        case SDL_WINDOWEVENT_CLOSE: g_closed = true; break;
        default: break;
    }
}

void Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: g_closed = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
        case SDL_KEYDOWN: {
            input::SetKeyDown(PcScanCodeFromSdl(e.key.keysym.scancode), true);
            if (int code = CharCodeOfKey(e.key.keysym.scancode)) input::QueueChar(code);
            break;
        }
        case SDL_KEYUP: input::SetKeyDown(PcScanCodeFromSdl(e.key.keysym.scancode), false); break;
        case SDL_TEXTINPUT:
            // Only plain ASCII: the game compares single bytes, and no
            // screen takes text beyond the keys above.
            for (const char* p = e.text.text; *p != '\0'; ++p) {
                auto c = static_cast<unsigned char>(*p);
                if (c >= 0x20 && c < 0x7F) input::QueueChar(c);
            }
            break;
        default: break;
    }
}

// The frame loop calls the pump again and again until its clock reaches
// the frame's end; a call that follows the previous one at once waits for
// the next event or the clock's next millisecond, whichever comes first,
// instead of spinning. A first call (a late frame's only one) never waits.
using Clock = std::chrono::steady_clock;
constexpr auto kAtOnce = std::chrono::microseconds(200);
Clock::time_point g_lastPumpEnd;

void WaitForEventOrNextMillisecond() {
    const auto wait = NextMillisecond() - Clock::now();
    if (wait <= Clock::duration::zero()) return;
    const int fd = DisplayConnectionFd();
    if (fd < 0) {
        std::this_thread::sleep_for(wait);
        return;
    }
    // What comes next arrives on the connection; an event that Xlib has
    // already read off it waits at most this short while.
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
    const timespec timeout{static_cast<time_t>(ns / 1000000000),
                           static_cast<long>(ns % 1000000000)};
    pollfd connection{fd, POLLIN, 0};
    ppoll(&connection, 1, &timeout, nullptr);
}

void DrainAndWhileInactive() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    while (Inactive()) {
        if (SDL_WaitEvent(&e)) Handle(e);
    }
}

}  // namespace
}  // namespace kel::sdl

namespace kel::backend {

int PumpMessages() {
    if (sdl::Clock::now() - sdl::g_lastPumpEnd < sdl::kAtOnce) sdl::WaitForEventOrNextMillisecond();
    sdl::DrainAndWhileInactive();
    sdl::g_lastPumpEnd = sdl::Clock::now();
    return sdl::g_closed ? -1 : 0;
}

void ProcessPendingEvents() { sdl::DrainAndWhileInactive(); }

// Key reading stands still while the window is inactive, like the pump.
void BeforeKeyRead() { sdl::DrainAndWhileInactive(); }

}  // namespace kel::backend
