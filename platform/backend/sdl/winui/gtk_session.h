// GTK for the settings window and the message boxes: started on first use,
// and only when there is a display to show them on.
#ifndef KELMARIS_PLATFORM_BACKEND_SDL_WINUI_GTK_SESSION_H
#define KELMARIS_PLATFORM_BACKEND_SDL_WINUI_GTK_SESSION_H

#include <string>

namespace kel::winui::gtk {

// True once GTK has been started on a display; false when there is none.
bool GtkAvailable();

// Lets GTK finish what is pending (destroyed windows, dialogs) and the X
// server catch up, before another toolkit opens its own window.
void FlushEvents();

// "ＭＳ ゴシック" and the like, Shift-JIS, as a CSS font list that falls
// back to the installed Japanese gothic.
std::string CssFontFamilies(const std::string& sjisFace);

}  // namespace kel::winui::gtk

#endif
