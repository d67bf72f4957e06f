/*
 * Gets the X server's time by a round trip through the window's GdkWindow, which exists only once
 * realized.
 */
#include "platform/desktop/x11/ServerTime.h"

#include <gdk/gdkx.h>

namespace desktop {

guint32 serverTime(GtkWindow* window) {
    GdkWindow* gdkWindow = gtk_widget_get_window(GTK_WIDGET(window));
    if (gdkWindow != nullptr && GDK_IS_X11_WINDOW(gdkWindow)) {
        return gdk_x11_get_server_time(gdkWindow);
    }
    return GDK_CURRENT_TIME;
}

} // namespace desktop
