/*
 * Shows a transparent window over the dock that lets clicks through, and has the owner's handler
 * paint it. Two things decide whether it is on the screen: the owner's wish, kept in a flag, and
 * the presence of a compositor. When either changes, the mapping is settled first. The stacking
 * above the dock follows, as it needs a shown window and mapping would undo it.
 */
#include "platform/desktop/x11/GtkDockSnowWindow.h"

#include "platform/desktop/gtk/CompositedMapping.h"
#include "platform/desktop/x11/GdkScreenList.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace desktop {

GtkDockSnowWindow::GtkDockSnowWindow(const core::Rect& frame, DockSnowWindowHandlers windowHandlers)
    : handlers(std::move(windowHandlers)), currentFrame(frame) {
    // A popup is override-redirect: the window manager neither frames nor restacks it.
    window = gtk_window_new(GTK_WINDOW_POPUP);
    // Takes over the floating reference, which the destructor gives back after destroying the
    // window.
    g_object_ref_sink(window);
    gtk_window_set_title(GTK_WINDOW(window), "Kelvane Dock Snow");
    GdkScreen* screen = gtk_widget_get_screen(window);
    // The visual has to be set before the window is realized. Without an RGBA visual the window
    // keeps the default one.
    if (GdkVisual* visual = gdk_screen_get_rgba_visual(screen)) {
        gtk_widget_set_visual(window, visual);
    }
    gtk_widget_set_app_paintable(window, TRUE);
    gtk_window_set_accept_focus(GTK_WINDOW(window), FALSE);
    g_signal_connect(window, "draw", G_CALLBACK(drawContent), this);
    g_signal_connect(screen, "composited-changed", G_CALLBACK(compositedChanged), this);
    place();
    // Creates the native window while it is still hidden; the input shape below and the restacking
    // both need it.
    gtk_widget_realize(window);
    // No window manager frame comes between, so the empty input shape holds from the start.
    cairo_region_t* empty = cairo_region_create();
    // An empty region accepts no pointer input, so clicks go to whatever lies beneath.
    gdk_window_input_shape_combine_region(gtk_widget_get_window(window), empty, 0, 0);
    cairo_region_destroy(empty);
}

GtkDockSnowWindow::~GtkDockSnowWindow() {
    g_signal_handlers_disconnect_by_data(window, this);
    // The screen outlives this window, so its signal must be cut here or it would call into a
    // deleted object.
    g_signal_handlers_disconnect_by_data(gtk_widget_get_screen(window), this);
    gtk_widget_destroy(window);
    g_object_unref(window);
}

void GtkDockSnowWindow::place() {
    const GdkRectangle device = deviceRectangle(gtk_widget_get_display(window), currentFrame);
    gtk_widget_set_size_request(window, device.width, device.height);
    gtk_window_move(GTK_WINDOW(window), device.x, device.y);
    gtk_window_resize(GTK_WINDOW(window), device.width, device.height);
}

void GtkDockSnowWindow::setFrame(const core::Rect& frame) {
    currentFrame = frame;
    place();
}

void GtkDockSnowWindow::orderFront(DockWindowId dock) {
    wanted = true;
    // Kept for later, so that compositedChanged() can restack without the owner. A further call
    // while shown moves the window above the dock given then.
    dockWindow = dock;
    updateMapping();
    stackAboveDock();
}

void GtkDockSnowWindow::orderOut() {
    wanted = false;
    updateMapping();
}

void GtkDockSnowWindow::setNeedsDisplay() {
    gtk_widget_queue_draw(window);
}

// A compositor has started or stopped. The owner's wish is unchanged, and isVisible() goes on
// reporting that wish even while the window is unmapped.
void GtkDockSnowWindow::compositedChanged(GdkScreen*, gpointer self) {
    auto* snowWindow = static_cast<GtkDockSnowWindow*>(self);
    snowWindow->updateMapping();
    snowWindow->stackAboveDock();
}

void GtkDockSnowWindow::updateMapping() {
    mapWhenComposited(window, wanted ? Wanted::onScreen : Wanted::offScreen);
}

// Mapping raised the window above everything; just above the dock it hides behind whatever
// covers the dock, as the dock does. The dock may have gone meanwhile: the request then fails
// harmlessly and the window stays where it is.
void GtkDockSnowWindow::stackAboveDock() {
    // A hidden window is left alone, as mapping would lift it again anyway; 0 means that no dock
    // is known.
    if (!gtk_widget_get_visible(window) || dockWindow == 0) {
        return;
    }
    GdkWindow* native = gtk_widget_get_window(window);
    GdkDisplay* display = gdk_window_get_display(native);
    XWindowChanges changes{};
    changes.sibling = static_cast<Window>(dockWindow);
    changes.stack_mode = Above;
    gdk_x11_display_error_trap_push(display);
    // The mask names just the sibling and the stacking mode, so the zeroed position and size in
    // the structure are ignored and the window does not move. X also demands that both windows
    // share a parent, and the trap catches a refusal.
    XConfigureWindow(GDK_WINDOW_XDISPLAY(native), GDK_WINDOW_XID(native), CWSibling | CWStackMode,
                     &changes);
    gdk_x11_display_error_trap_pop_ignored(display);
}

gboolean GtkDockSnowWindow::drawContent(GtkWidget*, cairo_t* context, gpointer self) {
    auto* snowWindow = static_cast<GtkDockSnowWindow*>(self);
    cairo_save(context);
    // Wipes the last frame to full transparency, so that the handler draws on an empty surface
    // with the usual operator restored.
    cairo_set_operator(context, CAIRO_OPERATOR_CLEAR);
    cairo_paint(context);
    cairo_restore(context);
    if (snowWindow->handlers.draw) {
        snowWindow->handlers.draw(context);
    }
    return TRUE;
}

} // namespace desktop
