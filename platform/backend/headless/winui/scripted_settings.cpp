// The settings window for tests without a display: the window and its
// controls are only records, and a scripted player uses them. Each step of
// the script is taken when the game waits for a message: a choice sets the
// list and the check box through their controls, as clicks would (with the
// notifications they send), and then presses a mode button; a button id
// that names no push button of the window presses nothing. With nothing
// left to do the player presses the close box, so a test never hangs.
//
// The script and a scripted failure serve one showing of the window: they
// are used up when the window is destroyed, or when the failure happens.
#include <deque>
#include <string>

#include "platform/backend/headless/headless.h"
#include "platform/backend/headless/winui/scripted_window.h"
#include "platform/library/shift_jis.h"
#include "platform/winui/winui_state.h"

namespace {

using kel::winui::ControlKind;

struct Step {
    bool close = false;
    int button = 0;
    int rateIndex = 0;
    bool checked = false;
};

struct Script {
    std::deque<Step> steps;
    int failure = 0;  // 1 RegisterClassA, 2 CreateWindowExA
};

Script& S() {
    static Script script;
    return script;
}

kel::winui::scripted::ShownWindow& Shown() {
    static kel::winui::scripted::ShownWindow shown;
    return shown;
}

std::string Utf8(const std::string& sjis) { return kel::library::SjisToUtf8(sjis); }

kel::winui::scripted::ShownControl Describe(const WinObject& object) {
    kel::winui::scripted::ShownControl c;
    c.className = object.className;
    c.text = Utf8(object.text);
    c.style = object.style;
    c.x = object.x;
    c.y = object.y;
    c.width = object.width;
    c.height = object.height;
    c.id = object.id;
    c.visible = object.visible;
    if (object.font) {
        c.fontHeight = object.font->height;
        c.fontFace = Utf8(object.font->face);
    }
    for (const std::string& item : object.items) c.items.push_back(Utf8(item));
    c.selection = object.selection;
    c.checked = object.checked;
    return c;
}

WinObject* ShownTopLevel() {
    for (WinObject* window : kel::winui::TopLevelWindows()) {
        if (window->visible) return window;
    }
    return nullptr;
}

WinObject* FindControl(WinObject* window, ControlKind kind, int id, bool anyId) {
    for (WinObject* control : window->children) {
        if (control->visible && kel::winui::KindOf(*control) == kind &&
            (anyId || control->id == id))
            return control;
    }
    return nullptr;
}

void Choose(WinObject* window, const Step& step) {
    if (WinObject* list = FindControl(window, ControlKind::ComboBox, 0, true)) {
        const bool offered =
            step.rateIndex >= 0 && step.rateIndex < static_cast<int>(list->items.size());
        if (offered && list->selection != step.rateIndex) {
            list->selection = step.rateIndex;
            kel::winui::NotifyParent(list, kel::winui::CBN_SELCHANGE);
        }
    }
    if (WinObject* box = FindControl(window, ControlKind::CheckBox, 0, true)) {
        if (box->checked != step.checked) {
            box->checked = step.checked;
            kel::winui::NotifyParent(box, kel::winui::BN_CLICKED);
        }
    }
    if (step.button != 0) {
        if (WinObject* button = FindControl(window, ControlKind::PushButton, step.button, false)) {
            kel::winui::NotifyParent(button, kel::winui::BN_CLICKED);
        }
    }
}

}  // namespace

namespace headless {

void ScriptSettingsChoice(int button, int rateIndex, int overlayChecked) {
    S().steps.push_back(Step{false, button, rateIndex, overlayChecked != 0});
}

void ScriptSettingsClose() { S().steps.push_back(Step{true, 0, 0, false}); }

void ScriptSettingsFailure(int which) { S().failure = which; }

}  // namespace headless

namespace kel::winui::scripted {

const ShownWindow& LastShownWindow() { return Shown(); }

void ForgetShownWindow() { Shown() = ShownWindow{}; }

void ForgetSettingsScript() {
    S() = Script{};
    ForgetShownWindow();
}

}  // namespace kel::winui::scripted

namespace kel::winui::native {

bool RegisterClass(const std::string&) {
    if (S().failure != 1) return true;
    S().failure = 0;
    return false;
}

bool CreateWindow(WinObject*) {
    if (S().failure != 2) return true;
    S().failure = 0;
    return false;
}

void CreateControl(WinObject*) {}

void Show(WinObject* window) {
    kel::winui::scripted::ShownWindow& shown = Shown();
    shown.shown = true;
    shown.window = Describe(*window);
    shown.controls.clear();
    for (const WinObject* control : window->children) shown.controls.push_back(Describe(*control));
}

void Destroy(WinObject* window) {
    if (window->parent == nullptr) S() = Script{};
}

void ApplyFont(WinObject*) {}
void AddItem(WinObject*, const std::string&) {}
void ShowSelection(WinObject*) {}
void ShowCheck(WinObject*) {}

bool WaitForMessage() {
    WinObject* window = ShownTopLevel();
    if (window == nullptr) return false;
    const size_t before = kel::winui::QueuedMessages();
    while (kel::winui::QueuedMessages() == before) {
        if (S().steps.empty() || S().steps.front().close) {
            if (!S().steps.empty()) S().steps.pop_front();
            kel::winui::Post(window, WM_CLOSE, 0, 0);
            break;
        }
        const Step step = S().steps.front();
        S().steps.pop_front();
        Choose(window, step);
    }
    return true;
}

void ShowMessageBox(const std::string& caption, const std::string& text, UINT) {
    WriteMessageBoxToStderr(caption, text);
}

}  // namespace kel::winui::native
