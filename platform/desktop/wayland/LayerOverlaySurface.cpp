/*
 * makeWindow gives a window its fixed layer-shell setup, place later binds it to an output, and
 * hides asks the fullscreen tracker about an output. The last two turn a monitor's rectangle into
 * a GdkMonitor through the same helper, so both mean the same output for equal rectangles.
 */
#include "platform/desktop/wayland/LayerOverlaySurface.h"

#include "platform/desktop/gtk/DesktopLayerWindow.h"

#include <gtk-layer-shell.h>

namespace desktop {

GtkWidget* LayerOverlaySurface::makeWindow() {
    GtkWidget* widget = makeDesktopLayerWindow("Kelvane", DesktopLayer::desktop);
    GtkWindow* window = GTK_WINDOW(widget);
    // Has to run before the window is realized, because the layer-shell role takes the place of
    // the ordinary toplevel role.
    gtk_layer_init_for_window(window);
    gtk_layer_set_namespace(window, "kelvane-weather");
    gtk_layer_set_layer(window, GTK_LAYER_SHELL_LAYER_BOTTOM);
    for (const auto edge : {GTK_LAYER_SHELL_EDGE_LEFT, GTK_LAYER_SHELL_EDGE_RIGHT,
                            GTK_LAYER_SHELL_EDGE_TOP, GTK_LAYER_SHELL_EDGE_BOTTOM}) {
        gtk_layer_set_anchor(window, edge, TRUE);
    }
    // With 0 the compositor would push the surface clear of panels that reserve space; -1 lets it
    // run beneath them to the output's edges.
    gtk_layer_set_exclusive_zone(window, -1);
    gtk_layer_set_keyboard_mode(window, GTK_LAYER_SHELL_KEYBOARD_MODE_NONE);
    return widget;
}

namespace {

GdkMonitor* monitorOf(GdkDisplay* display, const GdkRectangle& area) {
    // The centre lies well inside the rectangle: 1280x1024 at (1920, 56) is looked up at (2560,
    // 568), far from any neighbour's edge.
    return gdk_display_get_monitor_at_point(display, area.x + area.width / 2,
                                            area.y + area.height / 2);
}

} // namespace

// The surface's size comes from the compositor's configure: a monitor that has just been
// added may not know its own size yet.
void LayerOverlaySurface::place(GtkWindow* window, GtkWidget* area,
                                const GdkRectangle& monitorArea) {
    gtk_widget_set_size_request(area, -1, -1);
    gtk_layer_set_monitor(window, monitorOf(display, monitorArea));
}

bool LayerOverlaySurface::hides(const GdkRectangle& monitorArea) const {
    return fullscreen.covers(monitorOf(display, monitorArea));
}

} // namespace desktop
