// Window classes, windows and the three kinds of control the settings window
// uses (static text, buttons, drop-down list), with the control messages the
// game sends them. The records hold the state; the backend shows it.
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/winui/winui_state.h"

namespace {

// What RegisterClassA keeps of a class. CreateWindowExA copies these fields into each new window,
// so registering a name again changes later windows but not existing ones.
struct ClassRecord {
    WNDPROC procedure;
    const WinIcon* icon;
    const WinBrush* background;
};

// Win32 class names are case-insensitive.
std::string Folded(const char* name) {
    // A null name becomes empty, a name RegisterClassA refuses, so looking it up later finds no
    // class.
    std::string folded = name ? name : "";
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

std::map<std::string, ClassRecord>& Classes() {
    static std::map<std::string, ClassRecord> classes;
    return classes;
}

// Owns every window and control. Handles, parent pointers and child lists are plain pointers into
// it; each record has its own heap block, so they stay valid when the vector grows.
std::vector<std::unique_ptr<WinObject>>& Objects() {
    static std::vector<std::unique_ptr<WinObject>> objects;
    return objects;
}

bool IsControlClass(const std::string& folded) {
    return folded == "static" || folded == "button" || folded == "combobox";
}

// Frees the record and everything below it, children first. The recursion erases from Objects()
// and leaves the child list being walked untouched. It does not unlink the object from its own
// parent; DestroyWindow does that beforehand.
void Forget(WinObject* object) {
    for (WinObject* child : object->children) Forget(child);
    auto& objects = Objects();
    objects.erase(
        std::remove_if(objects.begin(), objects.end(),
                       [object](const std::unique_ptr<WinObject>& o) { return o.get() == object; }),
        objects.end());
}

}  // namespace

namespace kel::winui {

ControlKind KindOf(const WinObject& object) {
    const std::string folded = Folded(object.className.c_str());
    if (folded == "static") return ControlKind::Static;
    if (folded == "combobox") return ControlKind::ComboBox;
    if (folded == "button") {
        // The low four bits of the style hold the button type: WS_CHILD | WS_VISIBLE | 3 is
        // 0x50000003, which leaves 3, a check box.
        const DWORD type = object.style & 0x0F;
        // BS_CHECKBOX (2) and BS_AUTOCHECKBOX (3); the game uses the latter.
        return (type == 2 || type == BS_AUTOCHECKBOX) ? ControlKind::CheckBox
                                                      : ControlKind::PushButton;
    }
    // RegisterClassA refuses a null procedure, so a window made from a registered class is always
    // a Window here and SendMessageA can call its procedure unchecked.
    return object.procedure ? ControlKind::Window : ControlKind::Unknown;
}

// Compares addresses without reading through the pointer, so a handle whose record has already
// been freed can be asked about.
bool IsAlive(const WinObject* object) {
    if (object == nullptr) return false;
    const auto& objects = Objects();
    return std::any_of(objects.begin(), objects.end(),
                       [object](const std::unique_ptr<WinObject>& o) { return o.get() == object; });
}

std::vector<WinObject*> TopLevelWindows() {
    std::vector<WinObject*> windows;
    for (const auto& object : Objects()) {
        if (object->parent == nullptr) windows.push_back(object.get());
    }
    return windows;
}

// Packs the code into the high word and the id into the low one: CBN_SELCHANGE (1) from control 5
// gives 0x00010005. The message is queued, so the parent's procedure sees it only when the message
// loop dispatches it.
void NotifyParent(WinObject* control, unsigned code) {
    if (control->parent == nullptr) return;
    const WPARAM wParam =
        (static_cast<WPARAM>(code & 0xFFFF) << 16) | static_cast<WPARAM>(control->id & 0xFFFF);
    Post(control->parent, WM_COMMAND, wParam, reinterpret_cast<LPARAM>(control));
}

}  // namespace kel::winui

using kel::winui::ControlKind;
using kel::winui::KindOf;

// Registering a name again replaces the earlier class instead of failing as
// Win32 does: the game registers once per process, and tests that run the
// settings window several times in one process need no clean-up.
ATOM RegisterClassA(const WNDCLASSA* windowClass) {
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr ||
        windowClass->lpfnWndProc == nullptr) {
        return 0;
    }
    const std::string folded = Folded(windowClass->lpszClassName);
    // The control names stay reserved, so a control never picks up a registered procedure in
    // CreateWindowExA.
    if (folded.empty() || IsControlClass(folded)) return 0;
    // The backend is asked first; when it refuses, no entry is left behind or replaced.
    if (!kel::winui::native::RegisterClass(windowClass->lpszClassName)) return 0;
    Classes()[folded] =
        ClassRecord{windowClass->lpfnWndProc, windowClass->hIcon, windowClass->hbrBackground};
    // Atoms of registered classes start at 0xC000 on Win32.
    const auto at = std::distance(Classes().begin(), Classes().find(folded));
    return static_cast<ATOM>(0xC000 + at);
}

HWND CreateWindowExA(DWORD, const char* className, const char* windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE, void*) {
    const std::string folded = Folded(className);
    const auto registered = Classes().find(folded);
    const bool control = IsControlClass(folded);
    // A null class name also ends here, before it would be assigned to a std::string below.
    if (!control && registered == Classes().end()) return nullptr;
    if (control && parent == nullptr) return nullptr;  // controls live in a window
    if (parent != nullptr && !kel::winui::IsAlive(parent)) return nullptr;
    if ((style & WS_CHILD) && parent == nullptr) return nullptr;

    auto object = std::make_unique<WinObject>();
    object->className = className;
    object->text = windowName ? windowName : "";
    object->style = style;
    object->x = x;
    object->y = y;
    if (registered != Classes().end()) {
        object->procedure = registered->second.procedure;
        object->icon = registered->second.icon;
        object->background = registered->second.background;
    }
    // Taken before the unique_ptr is moved into Objects(), which leaves object empty.
    WinObject* created = object.get();
    if (parent == nullptr) {
        // The game gives the outer size; the window is made by its client area.
        const RECT insets = kel::winui::FrameInsets(style, menu != nullptr);
        // With a caption and a menu, an outer size of 326 x 284 gives 320 x 240: 3 + 3 off the
        // width, 41 + 3 off the height. A size smaller than the frame becomes 0 instead of
        // negative.
        object->width = std::max(0, width - insets.left - insets.right);
        object->height = std::max(0, height - insets.top - insets.bottom);
        // Stored before the backend call, so IsAlive already accepts the window while it is being
        // made; a failure takes it out again.
        Objects().push_back(std::move(object));
        if (!kel::winui::native::CreateWindow(created)) {
            Forget(created);
            return nullptr;
        }
    } else {
        object->width = width;
        object->height = height;
        // For a control, Win32 passes its id in the menu parameter. Sixteen bits are kept, as many
        // as WM_COMMAND's low word carries.
        object->id = static_cast<int>(reinterpret_cast<uintptr_t>(menu) & 0xFFFF);
        object->parent = parent;
        object->visible = (style & WS_VISIBLE) != 0;
        parent->children.push_back(created);
        Objects().push_back(std::move(object));
        kel::winui::native::CreateControl(created);
    }
    // Top-level windows leave visible false until here, when the backend's window exists; controls
    // took theirs from the style above.
    if (parent == nullptr && (style & WS_VISIBLE)) ShowWindow(created, SW_SHOW);
    return created;
}

// Handles the message at once, without the queue: a window's own procedure answers it, while a
// control's state is changed here and then passed to the backend to show.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!kel::winui::IsAlive(window)) return 0;
    const ControlKind kind = KindOf(*window);
    if (kind == ControlKind::Window) return window->procedure(window, message, wParam, lParam);

    constexpr LRESULT kComboError = -1;  // CB_ERR
    switch (message) {
        case WM_SETFONT:
            // Only the pointer is kept; records from CreateFontA live until the process ends, so
            // it cannot go stale.
            window->font = reinterpret_cast<const WinFont*>(wParam);
            kel::winui::native::ApplyFont(window);
            return 0;
        case CB_ADDSTRING:
            if (kind != ControlKind::ComboBox || lParam == 0) return kComboError;
            window->items.emplace_back(reinterpret_cast<const char*>(lParam));
            kel::winui::native::AddItem(window, window->items.back());
            // The new item's index, 0 for the first one.
            return static_cast<LRESULT>(window->items.size() - 1);
        case CB_SETCURSEL: {
            if (kind != ControlKind::ComboBox) return kComboError;
            // The signed cast turns a wParam of -1 back into -1, which clears the selection and
            // returns CB_ERR, as on Win32.
            const auto index = static_cast<intptr_t>(wParam);
            const bool valid = index >= 0 && index < static_cast<intptr_t>(window->items.size());
            window->selection = valid ? static_cast<int>(index) : -1;
            kel::winui::native::ShowSelection(window);
            return valid ? index : kComboError;
        }
        case CB_GETCURSEL: return kind == ControlKind::ComboBox ? window->selection : kComboError;
        case BM_SETCHECK:
            if (kind == ControlKind::CheckBox) {
                window->checked = wParam == static_cast<WPARAM>(BST_CHECKED);
                kel::winui::native::ShowCheck(window);
            }
            return 0;
        case BM_GETCHECK:
            return (kind == ControlKind::CheckBox && window->checked) ? BST_CHECKED : BST_UNCHECKED;
        default: return 0;
    }
}

// The game only ever shows its window; any show command shows it.
BOOL ShowWindow(HWND window, int) {
    if (!kel::winui::IsAlive(window)) return 0;
    // The result tells whether the window was visible before the call, not whether showing it
    // worked.
    const bool wasVisible = window->visible;
    window->visible = true;
    kel::winui::native::Show(window);
    return wasVisible ? 1 : 0;
}

// The order matters: the backend lets go while the records still exist, then the parent drops its
// pointer, and only then is the memory freed. From there on, window and its children's handles are
// dead.
BOOL DestroyWindow(HWND window) {
    if (!kel::winui::IsAlive(window)) return 0;
    kel::winui::native::Destroy(window);
    if (WinObject* parent = window->parent) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    }
    Forget(window);
    return 1;
}
