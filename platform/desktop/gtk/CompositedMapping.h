// Maps a transparent window only while a compositing manager runs: without one an ARGB
// window shows black.
#pragma once

#include <gtk/gtk.h>

namespace desktop {

enum class Wanted { onScreen, offScreen };

inline void mapWhenComposited(GtkWidget* window, Wanted wanted) {
    const bool shouldMap =
        wanted == Wanted::onScreen && gdk_screen_is_composited(gtk_widget_get_screen(window));
    if (shouldMap && !gtk_widget_get_visible(window)) {
        gtk_widget_show(window);
    } else if (!shouldMap && gtk_widget_get_visible(window)) {
        gtk_widget_hide(window);
    }
}

} // namespace desktop
