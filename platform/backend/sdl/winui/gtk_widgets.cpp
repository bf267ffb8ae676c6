// The settings window as real GTK widgets: a fixed-size window whose client
// area is a GtkFixed, with each control placed at its client position. What
// the player does becomes the messages a Win32 window would get.
#include <gtk/gtk.h>

#include <cstdio>
#include <map>
#include <string>

#include "platform/backend/sdl/winui/gtk_session.h"
#include "platform/library/shift_jis.h"
#include "platform/winui/winui_state.h"

namespace {

using kel::winui::ControlKind;

// The GTK side of one WinObject. A control has no client area, so its fixed stays null.
struct Widgets {
    GtkWidget* widget = nullptr;  // the window or the control
    GtkWidget* fixed = nullptr;   // a window's client area
    bool updating = false;        // the game, not the player, is changing it
};

// Keyed by the object's address, so an entry has to go before its object does, or a later object
// at the same address would find the old widgets. A map also keeps pointers from Find valid while
// other entries are added.
std::map<const WinObject*, Widgets>& All() {
    static std::map<const WinObject*, Widgets> all;
    return all;
}

// Null means that no widget was made for the object or that it has been destroyed; the callers
// then do nothing.
Widgets* Find(const WinObject* object) {
    auto it = All().find(object);
    return it == All().end() ? nullptr : &it->second;
}

std::string Utf8(const std::string& sjis) { return kel::library::SjisToUtf8(sjis); }

void AddCss(GtkWidget* widget, const std::string& css) {
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                   GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The style context holds its own reference, so this one is given up. Providers added by
    // earlier calls stay attached to the widget.
    g_object_unref(provider);
}

// Rules for widgets inside our controls (a provider on a widget reaches
// only that widget): a drop-down list no taller than a Win32 one, so that
// it stays within its 32-pixel row above the check box.
void InstallScreenCss() {
    // The provider belongs to the screen and serves later windows too, so it is added once per
    // process. GTK must have been started, as there is no default screen before that.
    static bool installed = false;
    if (installed) return;
    installed = true;
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider,
                                    "combobox.kelmaris button { min-height: 0; padding-top: 2px;"
                                    " padding-bottom: 2px; }",
                                    -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                              GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

gboolean OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer data) {
    // The close box asks; the window stays until the game destroys it.
    kel::winui::Post(static_cast<WinObject*>(data), WM_CLOSE, 0, 0);
    // TRUE stops GTK's default handling, which would destroy the window while its entry still
    // points to it.
    return TRUE;
}

// A push button keeps no state, so there is nothing to store before the parent hears of the click.
void OnClicked(GtkButton*, gpointer data) {
    kel::winui::NotifyParent(static_cast<WinObject*>(data), kel::winui::BN_CLICKED);
}

// GTK emits this signal for changes made by code as well, so the updating flag is what tells the
// player's click from ShowCheck. The new state is stored before the parent is notified, so that a
// handler reading it sees the new value.
void OnToggled(GtkToggleButton* button, gpointer data) {
    auto* object = static_cast<WinObject*>(data);
    const Widgets* widgets = Find(object);
    if (widgets == nullptr || widgets->updating) return;
    object->checked = gtk_toggle_button_get_active(button) != FALSE;
    kel::winui::NotifyParent(object, kel::winui::BN_CLICKED);
}

// Follows the same order as OnToggled: ignore the game's own changes, store the index, then
// notify. GTK gives -1 when no item is active.
void OnChanged(GtkComboBox* comboBox, gpointer data) {
    auto* object = static_cast<WinObject*>(data);
    const Widgets* widgets = Find(object);
    if (widgets == nullptr || widgets->updating) return;
    object->selection = gtk_combo_box_get_active(comboBox);
    kel::winui::NotifyParent(object, kel::winui::CBN_SELCHANGE);
}

// Makes the widget and connects its signals but does not place it. The WinObject travels as the
// signal data, which is also what ForgetTree uses to find the handlers again.
GtkWidget* MakeControl(WinObject* control) {
    switch (kel::winui::KindOf(*control)) {
        case ControlKind::Static: {
            GtkWidget* label = gtk_label_new(Utf8(control->text).c_str());
            const bool centred = (control->style & 0x03) == SS_CENTER;
            // The alignment places the text block within the label, while the justification lines
            // up the lines within that block, so centred text of several lines needs both.
            gtk_label_set_xalign(GTK_LABEL(label), centred ? 0.5f : 0.0f);
            gtk_label_set_yalign(GTK_LABEL(label), 0.0f);
            gtk_label_set_justify(GTK_LABEL(label),
                                  centred ? GTK_JUSTIFY_CENTER : GTK_JUSTIFY_LEFT);
            return label;
        }
        case ControlKind::PushButton: {
            GtkWidget* button = gtk_button_new_with_label(Utf8(control->text).c_str());
            g_signal_connect(button, "clicked", G_CALLBACK(OnClicked), control);
            return button;
        }
        case ControlKind::CheckBox: {
            GtkWidget* box = gtk_check_button_new_with_label(Utf8(control->text).c_str());
            g_signal_connect(box, "toggled", G_CALLBACK(OnToggled), control);
            return box;
        }
        case ControlKind::ComboBox: {
            GtkWidget* list = gtk_combo_box_text_new();
            // This class name is what the rule in InstallScreenCss selects.
            gtk_style_context_add_class(gtk_widget_get_style_context(list), "kelmaris");
            g_signal_connect(list, "changed", G_CALLBACK(OnChanged), control);
            return list;
        }
        default: return nullptr;
    }
}

// The window is worked with the mouse alone: no control, nor any part of
// one (the drop-down list's button), takes the keyboard focus, so a stray
// Return or Space at launch presses nothing and Tab moves nowhere.
void TakeNoKeyboardFocus(GtkWidget* widget, gpointer = nullptr) {
    gtk_widget_set_can_focus(widget, FALSE);
    gtk_widget_set_focus_on_click(widget, FALSE);
    // The forall call also visits a container's internal children, which a plain walk over its
    // added children would miss. The unused second parameter gives this function the callback's
    // signature.
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), TakeNoKeyboardFocus, nullptr);
}

// Works from the children up, cutting the signal handlers before each entry is erased. After this,
// nothing GTK emits while destroying the widgets can reach a WinObject through them.
void ForgetTree(const WinObject* object) {
    for (const WinObject* child : object->children) ForgetTree(child);
    if (Widgets* widgets = Find(object)) {
        g_signal_handlers_disconnect_matched(widgets->widget, G_SIGNAL_MATCH_DATA, 0, 0, nullptr,
                                             nullptr, const_cast<WinObject*>(object));
    }
    All().erase(object);
}

// Needs both the object's visible flag and a live entry, so a window already destroyed here no
// longer counts.
bool AnyWindowShown() {
    for (const WinObject* window : kel::winui::TopLevelWindows()) {
        if (window->visible && Find(window)) return true;
    }
    return false;
}

}  // namespace

namespace kel::winui::native {

// GTK windows need no class registered beforehand, so this has nothing to do but succeed.
bool RegisterClass(const std::string&) { return true; }

// Builds the window without showing it; Show does that later. False when GTK has no display, and
// then no entry is made.
bool CreateWindow(WinObject* window) {
    if (!gtk::GtkAvailable()) return false;
    InstallScreenCss();
    GtkWidget* top = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(top), Utf8(window->text).c_str());
    gtk_window_set_resizable(GTK_WINDOW(top), FALSE);
    // A default in either coordinate leaves the whole position to the window manager.
    if (window->x != CW_USEDEFAULT && window->y != CW_USEDEFAULT)
        gtk_window_move(GTK_WINDOW(top), window->x, window->y);
    if (window->background) {
        // The lowest byte is red, so the bytes are taken in reverse of CSS order: 0x00C08040
        // becomes #4080c0. The finished rule is 37 characters long and fits the buffer.
        const DWORD c = window->background->colour;  // 0x00BBGGRR
        char css[64];
        std::snprintf(css, sizeof css, "window { background-color: #%02x%02x%02x; }",
                      static_cast<unsigned>(c & 0xFF), static_cast<unsigned>((c >> 8) & 0xFF),
                      static_cast<unsigned>((c >> 16) & 0xFF));
        AddCss(top, css);
    }
    GtkWidget* fixed = gtk_fixed_new();
    // The size is asked of the client area, not the window, so the frame and title bar come on top
    // of it.
    gtk_widget_set_size_request(fixed, window->width, window->height);
    gtk_container_add(GTK_CONTAINER(top), fixed);
    g_signal_connect(top, "delete-event", G_CALLBACK(OnDeleteEvent), window);
    All()[window] = Widgets{top, fixed, false};
    return true;
}

// The parent window must have been created first, since its client area is where the control goes.
// Without one, or for a kind MakeControl does not know, no entry is made and later calls for this
// control do nothing.
void CreateControl(WinObject* control) {
    const Widgets* parent = Find(control->parent);
    if (parent == nullptr || parent->fixed == nullptr) return;
    GtkWidget* widget = MakeControl(control);
    if (widget == nullptr) return;
    TakeNoKeyboardFocus(widget);
    // A drop-down list's height counts its dropped-down part; the closed
    // list takes the height GTK gives it.
    const bool comboBox = kel::winui::KindOf(*control) == ControlKind::ComboBox;
    gtk_widget_set_size_request(widget, control->width, comboBox ? -1 : control->height);
    gtk_fixed_put(GTK_FIXED(parent->fixed), widget, control->x, control->y);
    if (control->visible) gtk_widget_show(widget);
    All()[control] = Widgets{widget, nullptr, false};
}

void Show(WinObject* window) {
    Widgets* widgets = Find(window);
    if (widgets == nullptr) return;
    // Showing a GTK window does not show what is inside it, so the client area needs its own call.
    // Controls were shown when created, if visible.
    if (widgets->fixed) gtk_widget_show(widgets->fixed);
    gtk_widget_show(widgets->widget);
}

void Destroy(WinObject* window) {
    Widgets* widgets = Find(window);
    if (widgets == nullptr) return;
    // ForgetTree erases the entry that widgets points to, so the widget pointer is copied out
    // first. Destroying that widget takes its children with it.
    GtkWidget* widget = widgets->widget;
    ForgetTree(window);
    gtk_widget_destroy(widget);
    gtk::FlushEvents();
}

void ApplyFont(WinObject* control) {
    Widgets* widgets = Find(control);
    if (widgets == nullptr || control->font == nullptr) return;
    const WinFont& font = *control->font;
    // Win32 uses the sign to choose between character and cell height; here -16 and 16 both give
    // 16px, and 0 leaves the size to GTK.
    const int pixels = font.height < 0 ? -font.height : font.height;
    std::string css = "* { font-family: " + gtk::CssFontFamilies(font.face) + ";";
    if (pixels > 0) css += " font-size: " + std::to_string(pixels) + "px;";
    css += " font-weight: " + std::to_string(font.weight) + ";";
    if (font.italic) css += " font-style: italic;";
    css += " }";
    AddCss(widgets->widget, css);
}

// Items are appended in the order of the calls, and the selection index counts in that order.
void AddItem(WinObject* comboBox, const std::string& item) {
    if (Widgets* widgets = Find(comboBox)) {
        widgets->updating = true;
        gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(widgets->widget), Utf8(item).c_str());
        widgets->updating = false;
    }
}

void ShowSelection(WinObject* comboBox) {
    if (Widgets* widgets = Find(comboBox)) {
        // GTK emits "changed" inside the call below, so the flag need only be set around it.
        // OnChanged then leaves the selection alone and sends the parent no message.
        widgets->updating = true;
        gtk_combo_box_set_active(GTK_COMBO_BOX(widgets->widget), comboBox->selection);
        widgets->updating = false;
    }
}

void ShowCheck(WinObject* checkBox) {
    if (Widgets* widgets = Find(checkBox)) {
        // Keeps OnToggled from reporting the game's own change as a click, which the parent would
        // otherwise receive as a message.
        widgets->updating = true;
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(widgets->widget),
                                     checkBox->checked ? TRUE : FALSE);
        widgets->updating = false;
    }
}

// Runs GTK until one of its callbacks changes the number of queued messages; those already queued
// at entry do not end the wait. The check for a shown window comes before each blocking step,
// because with none left the player could cause no further message, and false reports that.
bool WaitForMessage() {
    const size_t before = kel::winui::QueuedMessages();
    while (kel::winui::QueuedMessages() == before) {
        if (!AnyWindowShown()) return false;
        gtk_main_iteration_do(TRUE);
    }
    return true;
}

}  // namespace kel::winui::native
