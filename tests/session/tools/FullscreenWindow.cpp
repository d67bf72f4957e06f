// kelvane-fullscreen-window MONITOR: a black window that covers the monitor (its index in
// GDK's order) the way a video player's fullscreen window does, until it is killed.
#include <cstdlib>
#include <gtk/gtk.h>

namespace {

gboolean paintBlack(GtkWidget*, cairo_t* context, gpointer) {
    cairo_set_source_rgb(context, 0, 0, 0);
    cairo_paint(context);
    return TRUE;
}

} // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    const int monitor = argc > 1 ? std::atoi(argv[1]) : 0;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "kelvane-fullscreen-window");
    gtk_widget_set_app_paintable(window, TRUE);
    g_signal_connect(window, "draw", G_CALLBACK(paintBlack), nullptr);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_window_fullscreen_on_monitor(GTK_WINDOW(window), gdk_screen_get_default(), monitor);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
