#include "platform/desktop/gtk/DesktopLayerWindow.h"

namespace desktop {
namespace {

// Mutter lifts a kept-below UTILITY window of a window group to the layer of the group's
// ordinary windows (the settings window, a preview) and above them, so each such window is a
// group of its own.
void standAlone(GtkWidget* window, gpointer) {
    GdkWindow* native = gtk_widget_get_window(window);
    gdk_window_set_group(native, native);
}

} // namespace

GtkWidget* makeDesktopLayerWindow(const char* title, DesktopLayer layer) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    g_object_ref_sink(window);
    GtkWindow* gtkWindow = GTK_WINDOW(window);
    gtk_window_set_title(gtkWindow, title);
    if (GdkVisual* visual = gdk_screen_get_rgba_visual(gtk_widget_get_screen(window))) {
        gtk_widget_set_visual(window, visual);
    }
    gtk_widget_set_app_paintable(window, TRUE);
    gtk_window_set_decorated(gtkWindow, FALSE);
    gtk_window_set_resizable(gtkWindow, FALSE);
    // Kept-below windows stack in the order they were last raised, so a desklet mapped before
    // an overlay would end up beneath it; the desktop layer lies below them all.
    if (layer == DesktopLayer::desktop) {
        gtk_window_set_type_hint(gtkWindow, GDK_WINDOW_TYPE_HINT_DESKTOP);
    } else {
        gtk_window_set_type_hint(gtkWindow, GDK_WINDOW_TYPE_HINT_UTILITY);
        gtk_window_set_keep_below(gtkWindow, TRUE);
    }
    gtk_window_stick(gtkWindow);
    gtk_window_set_skip_taskbar_hint(gtkWindow, TRUE);
    gtk_window_set_skip_pager_hint(gtkWindow, TRUE);
    gtk_window_set_accept_focus(gtkWindow, FALSE);
    gtk_window_set_focus_on_map(gtkWindow, FALSE);
    if (layer == DesktopLayer::belowWindows) {
        g_signal_connect_after(window, "realize", G_CALLBACK(standAlone), nullptr);
    }
    return window;
}

} // namespace desktop
