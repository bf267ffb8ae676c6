// Icons, cursors, brushes, fonts, rectangles and system colours: plain
// records that the windows and controls refer to. Like their Win32
// counterparts that the game never deletes, they live until the process ends.
#include <deque>
#include <string>

#include "platform/winui/winui_state.h"

namespace {

template <typename T>
T* Keep(T record) {
    static std::deque<T> records;  // a deque never moves what it holds
    records.push_back(std::move(record));
    return &records.back();
}

// A resource is named by a string or, below 0x10000, by a number.
std::string ResourceName(const char* name) {
    const auto value = reinterpret_cast<uintptr_t>(name);
    if (value < 0x10000) return "#" + std::to_string(value);
    return name;
}

}  // namespace

namespace kel::winui {

// Win32's classic metrics for a captioned window with a fixed frame
// (SM_CXFIXEDFRAME 3, SM_CYCAPTION 19, SM_CYMENU 19). GTK sizes a window by
// its client area and the window manager draws the frame outside it, so
// these only have to agree between AdjustWindowRect and CreateWindowExA.
RECT FrameInsets(DWORD style, bool menu) {
    RECT insets = {0, 0, 0, 0};
    if (style & WS_CAPTION) {
        insets = {3, 3 + 19, 3, 3};
    }
    if (menu) insets.top += 19;
    return insets;
}

}  // namespace kel::winui

HICON LoadIconA(HINSTANCE, const char* name) {
    if (name == nullptr) return nullptr;
    return Keep(WinIcon{ResourceName(name)});
}

HCURSOR LoadCursorA(HINSTANCE, const char* name) {
    if (name == nullptr) return nullptr;
    return Keep(WinCursor{ResourceName(name)});
}

DWORD GetSysColor(int index) {
    // A light grey face behind the buttons, which sits well beside the GTK
    // theme's widgets. No other colour is asked for.
    if (index == COLOR_BTNFACE) return 0x00F0F0F0UL;
    return 0;
}

HBRUSH CreateSolidBrush(DWORD colour) { return Keep(WinBrush{colour & 0x00FFFFFFUL}); }

HFONT CreateFontA(int height, int, int, int, int weight, DWORD italic, DWORD, DWORD, DWORD charSet,
                  DWORD, DWORD, DWORD, DWORD pitchAndFamily, const char* face) {
    return Keep(WinFont{height, weight == 0 ? static_cast<int>(FW_NORMAL) : weight, italic != 0,
                        charSet, pitchAndFamily, face ? face : ""});
}

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
    if (rect == nullptr) return 0;
    *rect = {left, top, right, bottom};
    return 1;
}

BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu) {
    if (rect == nullptr) return 0;
    const RECT insets = kel::winui::FrameInsets(style, menu != 0);
    rect->left -= insets.left;
    rect->top -= insets.top;
    rect->right += insets.right;
    rect->bottom += insets.bottom;
    return 1;
}
