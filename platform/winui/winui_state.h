// Inside the Win32-shaped user interface: the records behind the handles,
// shared by the calls common to both backends, and what each backend
// (GTK widgets or the scripted test window) does with them.
#ifndef KELMARIS_PLATFORM_WINUI_WINUI_STATE_H
#define KELMARIS_PLATFORM_WINUI_WINUI_STATE_H

#include <cstddef>
#include <string>
#include <vector>

#include "platform/platform.h"

struct WinIcon {
    std::string name;
};

struct WinCursor {
    std::string name;
};

struct WinBrush {
    DWORD colour;  // COLORREF, 0x00BBGGRR as on Win32
};

struct WinFont {
    int height;
    int weight;
    bool italic;
    DWORD charSet;
    DWORD pitchAndFamily;
    std::string face;  // Shift-JIS
};

// A window or a control. HWND points at one of these while it is alive.
struct WinObject {
    std::string className;
    std::string text;  // Shift-JIS
    DWORD style = 0;
    int x = 0;  // controls: client position in the parent; windows: CW_USEDEFAULT or screen
    int y = 0;
    int width = 0;  // controls: outer size; windows: client size
    int height = 0;
    int id = 0;
    WinObject* parent = nullptr;
    std::vector<WinObject*> children;
    WNDPROC procedure = nullptr;  // windows of a registered class only
    const WinBrush* background = nullptr;
    const WinIcon* icon = nullptr;
    bool visible = false;
    const WinFont* font = nullptr;
    // Control state, changed by the game through SendMessageA and by the
    // player through the control.
    std::vector<std::string> items;  // combo box, Shift-JIS
    int selection = -1;              // combo box, -1 none
    bool checked = false;            // check box
};

namespace kel::winui {

// Kinds of control this layer knows, from the class name and style.
enum class ControlKind { Window, Static, PushButton, CheckBox, ComboBox, Unknown };
ControlKind KindOf(const WinObject& object);

bool IsAlive(const WinObject* object);
std::vector<WinObject*> TopLevelWindows();

// Posted messages, oldest first. The backends post what the player does.
void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
size_t QueuedMessages();

// Where a message box goes when it cannot be shown: one line on standard
// error, so a player starting the game from a terminal still reads it.
void WriteMessageBoxToStderr(const std::string& caption, const std::string& text);

// Frame sizes that AdjustWindowRect adds around a client area and
// CreateWindowExA takes off again.
RECT FrameInsets(DWORD style, bool menu);

// Notification codes a control sends its parent in WM_COMMAND's high word.
enum : unsigned { BN_CLICKED = 0, CBN_SELCHANGE = 1 };
// The WM_COMMAND a control sends its parent when the player uses it.
void NotifyParent(WinObject* control, unsigned code);

}  // namespace kel::winui

// What a backend does for the shared calls. Exactly one backend is linked.
namespace kel::winui::native {

bool RegisterClass(const std::string& className);
// False when the window cannot be made (no display, or a scripted failure).
bool CreateWindow(WinObject* window);
void CreateControl(WinObject* control);
void Show(WinObject* window);
// The window and its controls; the backend is done with it on return.
void Destroy(WinObject* window);
void ApplyFont(WinObject* control);
void AddItem(WinObject* comboBox, const std::string& item);
void ShowSelection(WinObject* comboBox);
void ShowCheck(WinObject* checkBox);
// Waits until the player has done something that posted a message (the
// queue has grown). False when nothing can ever arrive (no window is shown).
bool WaitForMessage();
// Caption and text in UTF-8; returns when the player has closed the box.
void ShowMessageBox(const std::string& caption, const std::string& text, UINT style);

}  // namespace kel::winui::native

#endif
