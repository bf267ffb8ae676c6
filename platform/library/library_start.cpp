// Library start and end, and the requests and options made around them.
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend/backend.h"
#include "platform/graphics/screens.h"
#include "platform/library/event_log.h"
#include "platform/library/forced_failures.h"
#include "platform/library/instance_lock.h"
#include "platform/library/library_state.h"
#include "platform/library/shift_jis.h"
#include "platform/platform.h"
#include "platform/sound/sound_service.h"

namespace kel::library {
namespace {

// The screen the library opens when the game asks for none.
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;
// The library keeps this much of a caption.
constexpr size_t kCaptionLimit = 256;

struct Requests {
    bool windowed = false;
    bool standardSize = false;  // 320x240 asked for by SetScreenMode
};

Requests g_requests;
// The caption as the game gave it (Shift-JIS) and as the window shows it;
// fixed buffers, since the caption changes every second.
char g_captionSjis[kCaptionLimit + 1];
size_t g_captionSjisLength = 0;
char g_captionUtf8[kCaptionLimit * 3 + 1];
bool g_started = false;

// Cuts a Shift-JIS text to the limit without leaving half a character.
void KeepCaption(const char* text) {
    size_t kept = 0;
    for (size_t i = 0; text[i] != '\0';) {
        const bool doubleByte = IsLeadByte(static_cast<unsigned char>(text[i]));
        size_t length = (doubleByte && text[i + 1] != '\0') ? 2 : 1;
        if (kept + length > kCaptionLimit) break;
        std::memcpy(g_captionSjis + kept, text + i, length);
        kept += length;
        i += length;
    }
    g_captionSjis[kept] = '\0';
    g_captionSjisLength = kept;
    SjisToUtf8Into(g_captionSjis, kept, g_captionUtf8, sizeof g_captionUtf8);
}

}  // namespace

bool Started() { return g_started; }

void ResetLibraryState() {
    if (g_started) EndLibrary();
    g_requests = Requests{};
    KeepCaption("");
}

}  // namespace kel::library

using namespace kel;

int ChangeWindowMode(int windowed) {
    if (library::FailureForced("ChangeWindowMode")) return -1;
    // Switching a running display between window and full screen is not
    // something the game asks for.
    if (library::g_started) return -1;
    library::g_requests.windowed = windowed != 0;
    return 0;
}

int SetScreenMode(int width, int height, int /*colourBits*/, int /*refreshRate*/) {
    if (library::FailureForced("SetScreenMode")) return -1;
    if (library::g_started) return -1;
    // Our surfaces are 32-bit whatever the depth asked for, and the refresh
    // rate is the display's; only the two screen sizes exist.
    if (width == 320 && height == 240) {
        library::g_requests.standardSize = true;
        return 0;
    }
    if (width == library::kDefaultWidth && height == library::kDefaultHeight) {
        library::g_requests.standardSize = false;
        return 0;
    }
    return -1;
}

int SetMainWindowText(const char* text) {
    if (!text) return -1;
    library::KeepCaption(text);
    if (library::g_started) backend::SetCaption(library::g_captionUtf8);
    eventlog::Record("caption", library::g_captionUtf8);
    return 0;
}

int InitLibrary(void) {
    if (library::FailureForced("InitLibrary")) return -1;
    if (library::g_started) return 0;

    // One copy of the game per player: a second one, started from any
    // folder, leaves quietly before it touches anything of its own. Where no
    // lock can be had the game still runs, and says so.
    std::string lockError;
    library::LockResult lock = library::LockResult::kUnavailable;
    if (const auto folder = backend::InstanceLockFolder(&lockError)) {
        lock = library::AcquireInstanceLock(*folder, &lockError);
    }
    if (lock == library::LockResult::kHeldByAnotherCopy) {
        std::exit(0);
    }

    eventlog::StartAppLog();
    eventlog::AppLog("Kelmaris library start");
    if (lock == library::LockResult::kUnavailable) {
        eventlog::AppLog("No check for a second copy (" + lockError +
                         "): this one runs without it");
    }

    const bool windowed = library::g_requests.windowed;
    const int width = library::g_requests.standardSize ? 320 : library::kDefaultWidth;
    const int height = library::g_requests.standardSize ? 240 : library::kDefaultHeight;

    std::string error;
    if (!backend::OpenDisplay(width, height, windowed, &error)) {
        eventlog::AppLog("Display could not be opened: " + error);
        library::ReleaseInstanceLock();
        return -1;
    }
    if (!graphics::InitScreens(width, height)) {
        eventlog::AppLog("Screens could not be made");
        backend::CloseDisplay();
        library::ReleaseInstanceLock();
        return -1;
    }
    eventlog::AppLog("Screen " + std::to_string(width) + "x" + std::to_string(height) +
                     (windowed ? " window" : " full screen"));
    backend::SetCaption(library::g_captionUtf8);
    sound::Init();
    library::SeedRandom(backend::InitialRandomSeed());
    library::g_started = true;
    return 0;
}

int EndLibrary(void) {
    if (!library::g_started) return -1;
    library::g_started = false;
    sound::Shutdown();
    graphics::ShutdownScreens();
    backend::CloseDisplay();
    eventlog::AppLog("Kelmaris library end");
    library::ReleaseInstanceLock();
    return 0;
}

// Our drawing is software into memory and presenting never waits for the
// vertical blank, whatever these ask, so they change nothing.
int SetUse3DDrawFlag(int /*flag*/) { return 0; }

int SetUseHardwareScreenFlag(int /*flag*/) { return 0; }

int SetUseVideoMemoryGraphFlag(int /*flag*/) { return 0; }

int SetFlipVSyncFlag(int /*flag*/) { return 0; }
