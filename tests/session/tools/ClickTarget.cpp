// kelvane-click-target TITLE: an ordinary window of the display server GDK picks, painted
// solid black, that prints "pressed X Y" (its own points) for every button press, so that a
// test can tell whether a click reached it.
#include <cstdio>
#include <gtk/gtk.h>

namespace {

gboolean pressed(GtkWidget*, GdkEventButton* event, gpointer) {
    std::printf("pressed %d %d\n", int(event->x), int(event->y));
    std::fflush(stdout);
    return TRUE;
}

gboolean paint(GtkWidget*, cairo_t* context, gpointer) {
    cairo_set_source_rgb(context, 0, 0, 0);
    cairo_paint(context);
    return TRUE;
}

} // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvane-click-target TITLE\n");
        return 2;
    }
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), argv[1]);
    gtk_window_set_default_size(GTK_WINDOW(window), 600, 400);
    gtk_widget_set_app_paintable(window, TRUE);
    gtk_widget_add_events(window, GDK_BUTTON_PRESS_MASK);
    g_signal_connect(window, "button-press-event", G_CALLBACK(pressed), nullptr);
    g_signal_connect(window, "draw", G_CALLBACK(paint), nullptr);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show(window);
    std::printf("shown\n");
    std::fflush(stdout);
    gtk_main();
    return 0;
}
