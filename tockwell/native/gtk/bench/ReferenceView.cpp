// The benchmark's reference: the least a WebKitGTK window needs to show a static page of
// Tockwell's size, so that Tockwell's cost can be read against it in the same run.
// Usage: tockwell-reference-view (ends when its window is closed or on SIGTERM).
#include <csignal>
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace {

constexpr int pageWidth = 700;
constexpr int pageHeight = 650;

// A page of the clock's size with a few lines of text and no scripts or animations.
constexpr const char* staticPage = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>Reference</title><style>
  html, body { margin: 0; width: 700px; height: 650px; background: #1a1a2e; color: #e0e0e0; }
  main { margin: 40px; padding: 20px; height: 530px; background: #0a1628; border-radius: 8px;
         font: 20px sans-serif; }
  h1 { font-size: 96px; color: #4fc3f7; margin: 60px 0; text-align: center; }
</style></head><body><main><p>Reference page</p><h1>07:35</h1><p>No alarm set</p></main>
</body></html>)";

gboolean quitOnSignal(gpointer) {
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

} // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Reference view");
    // The benchmark finds Tockwell's window and this one by the same role.
    gtk_window_set_role(GTK_WINDOW(window), "main");
    gtk_window_set_default_size(GTK_WINDOW(window), pageWidth, pageHeight);
    gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
    GtkWidget* view = webkit_web_view_new();
    gtk_container_add(GTK_CONTAINER(window), view);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    g_unix_signal_add(SIGTERM, quitOnSignal, nullptr);
    webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), staticPage, "about:blank");
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
