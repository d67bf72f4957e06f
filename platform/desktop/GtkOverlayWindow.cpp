#include "platform/desktop/GtkOverlayWindow.h"

#include "platform/desktop/GdkScreenList.h"

#include <cmath>

namespace desktop {

GtkOverlayWindow::GtkOverlayWindow(const Screen& screen, OverlayHandlers overlayHandlers,
                                   ScreenBlanking& screenBlanking)
    : handlers(std::move(overlayHandlers)), blanking(screenBlanking), screenFrame(screen.frame) {
    blankingListener = blanking.addListener([this] { reportShowing(); });
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    g_object_ref_sink(window);
    GtkWindow* gtkWindow = GTK_WINDOW(window);
    gtk_window_set_title(gtkWindow, "Kelvane");
    GdkScreen* gdkScreen = gtk_widget_get_screen(window);
    if (GdkVisual* visual = gdk_screen_get_rgba_visual(gdkScreen)) {
        gtk_widget_set_visual(window, visual);
    }
    gtk_widget_set_app_paintable(window, TRUE);
    gtk_window_set_decorated(gtkWindow, FALSE);
    gtk_window_set_resizable(gtkWindow, FALSE);
    gtk_window_set_type_hint(gtkWindow, GDK_WINDOW_TYPE_HINT_UTILITY);
    gtk_window_set_keep_below(gtkWindow, TRUE);
    gtk_window_stick(gtkWindow);
    gtk_window_set_skip_taskbar_hint(gtkWindow, TRUE);
    gtk_window_set_skip_pager_hint(gtkWindow, TRUE);
    gtk_window_set_accept_focus(gtkWindow, FALSE);
    gtk_window_set_focus_on_map(gtkWindow, FALSE);

    area = gtk_drawing_area_new();
    gtk_widget_set_app_paintable(area, TRUE);
    gtk_container_add(GTK_CONTAINER(window), area);
    gtk_widget_show(area);
    g_signal_connect(area, "draw", G_CALLBACK(drawContent), this);
    g_signal_connect(window, "map-event", G_CALLBACK(mapped), this);
    g_signal_connect(window, "unmap-event", G_CALLBACK(unmapped), this);
    g_signal_connect(gdkScreen, "composited-changed", G_CALLBACK(compositedChanged), this);
    placeWindow();
    // The window exists on the server from the start, shown or not.
    gtk_widget_realize(window);
}

GtkOverlayWindow::~GtkOverlayWindow() {
    blanking.removeListener(blankingListener);
    g_signal_handlers_disconnect_by_data(window, this);
    g_signal_handlers_disconnect_by_data(area, this);
    g_signal_handlers_disconnect_by_data(gtk_widget_get_screen(window), this);
    gtk_widget_destroy(window);
    g_object_unref(window);
}

// A monitor-sized undecorated window counts as fullscreen to some window managers and
// jumps above the panel, so the window leaves out the monitor's bottom row.
void GtkOverlayWindow::placeWindow() {
    const GdkRectangle device = deviceRectangle(gtk_widget_get_display(window), screenFrame);
    const int height = std::max(device.height - 1, 1);
    gtk_widget_set_size_request(area, device.width, height);
    gtk_window_set_default_size(GTK_WINDOW(window), device.width, height);
    gtk_window_move(GTK_WINDOW(window), device.x, device.y);
    gtk_window_resize(GTK_WINDOW(window), device.width, height);
}

void GtkOverlayWindow::setFrame(const core::Rect& newFrame) {
    screenFrame = newFrame;
    placeWindow();
    setNeedsDisplayWhole();
}

void GtkOverlayWindow::orderFront() {
    wanted = true;
    updateMapping();
}

void GtkOverlayWindow::orderOut() {
    wanted = false;
    updateMapping();
}

void GtkOverlayWindow::compositedChanged(GdkScreen*, gpointer self) {
    static_cast<GtkOverlayWindow*>(self)->updateMapping();
}

// Without a compositor an ARGB window shows black, so it stays unmapped until one runs.
void GtkOverlayWindow::updateMapping() {
    const bool shouldMap = wanted && gdk_screen_is_composited(gtk_widget_get_screen(window));
    if (shouldMap && !gtk_widget_get_visible(window)) {
        gtk_widget_show(window);
    } else if (!shouldMap && gtk_widget_get_visible(window)) {
        gtk_widget_hide(window);
    }
}

// A blanked screen shows nothing, so there is nothing to animate or draw.
bool GtkOverlayWindow::isShowing() const {
    return wanted && isMapped && !blanking.isBlanked();
}

void GtkOverlayWindow::reportShowing() const {
    if (handlers.showingChanged) {
        handlers.showingChanged();
    }
}

void GtkOverlayWindow::setNeedsDisplay(const core::Rect& rect) {
    const core::Rect device = core::flippedRect(rect, screenFrame.height()).integral();
    gtk_widget_queue_draw_area(area, int(device.minX()), int(device.minY()), int(device.width()),
                               int(device.height()));
}

void GtkOverlayWindow::setNeedsDisplayWhole() {
    gtk_widget_queue_draw(area);
}

gboolean GtkOverlayWindow::drawContent(GtkWidget* widget, cairo_t* context, gpointer self) {
    auto* overlay = static_cast<GtkOverlayWindow*>(self);
    GdkRectangle clip;
    if (!gdk_cairo_get_clip_rectangle(context, &clip)) {
        return TRUE;
    }
    if (!overlay->handlers.draw) {
        cairo_set_operator(context, CAIRO_OPERATOR_CLEAR);
        cairo_paint(context);
        return TRUE;
    }
    const core::Rect dirty = core::flippedRect(core::Rect(clip.x, clip.y, clip.width, clip.height),
                                               overlay->screenFrame.height());
    overlay->handlers.draw(context, dirty, gtk_widget_get_scale_factor(widget));
    return TRUE;
}

// Set before mapping, the window manager's frame would keep a full input shape; emptied
// afterwards, clicks pass through to whatever lies below.
gboolean GtkOverlayWindow::mapped(GtkWidget* widget, GdkEvent*, gpointer self) {
    auto* overlay = static_cast<GtkOverlayWindow*>(self);
    cairo_region_t* empty = cairo_region_create();
    gdk_window_input_shape_combine_region(gtk_widget_get_window(widget), empty, 0, 0);
    cairo_region_destroy(empty);
    overlay->isMapped = true;
    overlay->reportShowing();
    return FALSE;
}

gboolean GtkOverlayWindow::unmapped(GtkWidget*, GdkEvent*, gpointer self) {
    auto* overlay = static_cast<GtkOverlayWindow*>(self);
    overlay->isMapped = false;
    overlay->reportShowing();
    return FALSE;
}

std::unique_ptr<OverlayWindow> GtkWindowFactory::makeOverlay(const Screen& screen,
                                                             OverlayHandlers handlers) {
    return std::make_unique<GtkOverlayWindow>(screen, std::move(handlers), blanking);
}

} // namespace desktop
