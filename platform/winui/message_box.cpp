// Message boxes: the event log gets every one, the backend shows it.
#include <cstdio>
#include <string>

#include "platform/library/event_log.h"
#include "platform/library/shift_jis.h"
#include "platform/winui/winui_state.h"

namespace kel::winui {

void WriteMessageBoxToStderr(const std::string& caption, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
}

}  // namespace kel::winui

int MessageBoxA(HWND, const char* text, const char* caption, UINT style) {
    // Win32 captions a box without a caption "Error".
    const std::string captionUtf8 = kel::library::SjisToUtf8(caption ? caption : "Error");
    const std::string textUtf8 = kel::library::SjisToUtf8(text ? text : "");
    kel::eventlog::Record("messagebox", captionUtf8 + "|" + textUtf8);
    kel::winui::native::ShowMessageBox(captionUtf8, textUtf8, style);
    return 1;  // IDOK, the only button
}
