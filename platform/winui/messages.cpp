// The thread's message queue: what the player does with the windows is
// posted here by the backend, and the game's loop takes it out in order.
#include <chrono>
#include <deque>

#include "platform/winui/winui_state.h"

namespace {

constexpr UINT kQuit = 0x0012;  // WM_QUIT

std::deque<MSG>& Queue() {
    static std::deque<MSG> queue;
    return queue;
}

DWORD NowMs() {
    using namespace std::chrono;
    return static_cast<DWORD>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool Matches(const MSG& msg, HWND window, UINT filterMin, UINT filterMax) {
    if (window != nullptr && msg.hwnd != window) return false;
    if (filterMin == 0 && filterMax == 0) return true;
    return msg.message >= filterMin && msg.message <= filterMax;
}

}  // namespace

namespace kel::winui {

void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Queue().push_back(MSG{window, message, wParam, lParam, NowMs(), POINT{0, 0}});
}

size_t QueuedMessages() { return Queue().size(); }

}  // namespace kel::winui

// Returns 0 for a quit message and also when no message can ever arrive
// because no window is shown: a loop that runs "while GetMessageA" then ends
// instead of waiting for ever (Win32 would block, or return -1, which such a
// loop takes for a message).
BOOL GetMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax) {
    if (msg == nullptr) return 0;
    for (;;) {
        auto& queue = Queue();
        for (auto it = queue.begin(); it != queue.end(); ++it) {
            if (!Matches(*it, window, filterMin, filterMax)) continue;
            *msg = *it;
            queue.erase(it);
            return msg->message != kQuit;
        }
        if (!kel::winui::native::WaitForMessage()) {
            *msg = MSG{nullptr, kQuit, 0, 0, NowMs(), POINT{0, 0}};
            return 0;
        }
    }
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window != nullptr && !kel::winui::IsAlive(window)) return 0;
    kel::winui::Post(window, message, wParam, lParam);
    return 1;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (msg == nullptr || !kel::winui::IsAlive(msg->hwnd) || msg->hwnd->procedure == nullptr)
        return 0;
    return msg->hwnd->procedure(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// The settings window handles everything it relies on itself.
LRESULT DefWindowProcA(HWND, UINT, WPARAM, LPARAM) { return 0; }
