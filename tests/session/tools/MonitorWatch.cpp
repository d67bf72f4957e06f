// kelvane-monitor-watch: prints the monitors as GDK sees them, then one line per change,
// until it is terminated; end-to-end tests read its output to see what programs see.
//
//   monitors N
//   monitor MODEL x y width height        (top-left coordinates, logical pixels)
//   added MODEL x y width height | removed MODEL
#include <csignal>
#include <cstdio>
#include <glib-unix.h>
#include <gtk/gtk.h>

namespace {

const char* modelOf(GdkMonitor* monitor) {
    const char* model = gdk_monitor_get_model(monitor);
    return model != nullptr ? model : "unknown";
}

void printMonitor(const char* label, GdkMonitor* monitor) {
    GdkRectangle geometry;
    gdk_monitor_get_geometry(monitor, &geometry);
    std::printf("%s %s %d %d %d %d\n", label, modelOf(monitor), geometry.x, geometry.y,
                geometry.width, geometry.height);
}

void printAll(GdkDisplay* display) {
    int count = gdk_display_get_n_monitors(display);
    std::printf("monitors %d\n", count);
    for (int index = 0; index < count; ++index) {
        printMonitor("monitor", gdk_display_get_monitor(display, index));
    }
    std::fflush(stdout);
}

void monitorAdded(GdkDisplay* display, GdkMonitor* monitor, gpointer) {
    printMonitor("added", monitor);
    printAll(display);
}

void monitorRemoved(GdkDisplay* display, GdkMonitor* monitor, gpointer) {
    std::printf("removed %s\n", modelOf(monitor));
    printAll(display);
}

gboolean quit(gpointer loop) {
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
}

} // namespace

int main(int count, char** arguments) {
    if (!gtk_init_check(&count, &arguments)) {
        std::fprintf(stderr, "kelvane-monitor-watch: cannot open the display\n");
        return 1;
    }
    GdkDisplay* display = gdk_display_get_default();
    printAll(display);
    g_signal_connect(display, "monitor-added", G_CALLBACK(monitorAdded), nullptr);
    g_signal_connect(display, "monitor-removed", G_CALLBACK(monitorRemoved), nullptr);
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    g_unix_signal_add(SIGTERM, quit, loop);
    g_unix_signal_add(SIGINT, quit, loop);
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
    return 0;
}
