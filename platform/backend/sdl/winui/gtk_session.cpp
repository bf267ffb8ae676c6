#include "platform/backend/sdl/winui/gtk_session.h"

#include <gtk/gtk.h>

#include "platform/library/shift_jis.h"

namespace kel::winui::gtk {

bool GtkAvailable() {
    static const bool available = [] {
        // GTK would otherwise switch the whole process to the user's locale,
        // under the game's C runtime calls; its texts are converted anyway.
        gtk_disable_setlocale();
        // Opening the display, GDK probes OpenGL for its visuals, which
        // loads libGL and, without a GPU, Mesa's software rasteriser with
        // LLVM: tens of megabytes that stay for the whole game. Our windows
        // draw nothing through GL.
        g_setenv("GDK_GL", "disable", TRUE);
        return gtk_init_check(nullptr, nullptr) != FALSE;
    }();
    return available;
}

void FlushEvents() {
    if (!GtkAvailable()) return;
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    if (GdkDisplay* display = gdk_display_get_default()) gdk_display_sync(display);
}

std::string CssFontFamilies(const std::string& sjisFace) {
    std::string families;
    std::string face = kel::library::SjisToUtf8(sjisFace);
    if (!face.empty() && face.find('"') == std::string::npos &&
        face.find('\\') == std::string::npos) {
        families = "\"" + face + "\", ";
    }
    // fonts-ipafont-gothic: the Japanese gothic that stands in for MS Gothic.
    return families + "\"IPAGothic\", monospace";
}

}  // namespace kel::winui::gtk
