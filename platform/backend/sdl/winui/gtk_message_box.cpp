// A message box as a GTK dialog with one OK button; without a display the
// text goes to standard error.
#include <gtk/gtk.h>

#include "platform/backend/sdl/winui/gtk_session.h"
#include "platform/winui/winui_state.h"

namespace {

GtkMessageType TypeOf(UINT style) {
    switch (style & 0xF0) {  // MB_ICONMASK
        case 0x10: return GTK_MESSAGE_ERROR;
        case 0x20: return GTK_MESSAGE_QUESTION;
        case 0x30: return GTK_MESSAGE_WARNING;
        case 0x40: return GTK_MESSAGE_INFO;
        default: return GTK_MESSAGE_OTHER;
    }
}

}  // namespace

namespace kel::winui::native {

void ShowMessageBox(const std::string& caption, const std::string& text, UINT style) {
    if (!gtk::GtkAvailable()) {
        WriteMessageBoxToStderr(caption, text);
        return;
    }
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, TypeOf(style),
                                               GTK_BUTTONS_OK, "%s", text.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), caption.c_str());
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    gtk::FlushEvents();
}

}  // namespace kel::winui::native
