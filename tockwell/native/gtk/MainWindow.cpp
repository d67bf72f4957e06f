/*
 * Wraps the GTK window that holds the page's web view: undecorated, transparent and of fixed size.
 * GTK signals feed its state: a pointer press is remembered for a later drag, and the window's
 * destruction clears both widget pointers. Hiding remembers the position for the next show(). The
 * other methods use the window unchecked, so they must not be called once it is destroyed.
 */
#include "tockwell/native/gtk/MainWindow.h"

#include "platform/desktop/x11/ServerTime.h"
#include "tockwell/native/ProductIdentity.h"

namespace tockwell {
namespace {

// Transparency needs all three steps: a visual with an alpha channel, chosen before the window is
// realized, no background drawn by GTK, and a clear background in the view. Without such a visual,
// the screen's default one stays.
void makeTransparent(GtkWindow* window, WebKitWebView* view) {
    GdkScreen* screen = gtk_widget_get_screen(GTK_WIDGET(window));
    if (GdkVisual* visual = gdk_screen_get_rgba_visual(screen)) {
        gtk_widget_set_visual(GTK_WIDGET(window), visual);
    }
    gtk_widget_set_app_paintable(GTK_WIDGET(window), TRUE);
    const GdkRGBA clear{0, 0, 0, 0};
    webkit_web_view_set_background_color(view, &clear);
}

// Other buttons give an empty mask, so buttonStillDown() is false for them and they cannot start a
// drag.
GdkModifierType buttonMask(guint button) {
    switch (button) {
    case 1:
        return GDK_BUTTON1_MASK;
    case 2:
        return GDK_BUTTON2_MASK;
    case 3:
        return GDK_BUTTON3_MASK;
    default:
        return GdkModifierType(0);
    }
}

} // namespace

// The window becomes the view's parent and keeps it alive. The signal handlers hold this object's
// address, so it must stay where it is.
MainWindow::MainWindow(GtkApplication* application, WebKitWebView* webView)
    : gtkWindow(GTK_WINDOW(gtk_application_window_new(application))), view(webView) {
    gtk_window_set_title(gtkWindow, productName);
    gtk_window_set_role(gtkWindow, "main");
    gtk_window_set_decorated(gtkWindow, FALSE);
    gtk_window_set_resizable(gtkWindow, FALSE);
    gtk_window_set_default_size(gtkWindow, static_cast<int>(mainWindowSize.width),
                                static_cast<int>(mainWindowSize.height));
    // The page draws its own frame; a menu bar inside the window would cover it.
    gtk_application_window_set_show_menubar(GTK_APPLICATION_WINDOW(gtkWindow), FALSE);
    makeTransparent(gtkWindow, view);
    gtk_container_add(GTK_CONTAINER(gtkWindow), GTK_WIDGET(view));
    g_signal_connect(view, "button-press-event", G_CALLBACK(onPointerPress), this);
    g_signal_connect(gtkWindow, "destroy", G_CALLBACK(onDestroy), this);
}

// Leaves the window itself alone and only takes back the handlers, which would otherwise be called
// with a dead pointer. After a destroy there is nothing left to disconnect.
MainWindow::~MainWindow() {
    if (gtkWindow != nullptr) {
        g_signal_handlers_disconnect_by_data(gtkWindow, this);
        g_signal_handlers_disconnect_by_data(view, this);
    }
}

void MainWindow::onDestroy(GtkWidget*, gpointer self) {
    auto* window = static_cast<MainWindow*>(self);
    window->gtkWindow = nullptr;
    window->view = nullptr;
}

gboolean MainWindow::onPointerPress(GtkWidget*, GdkEventButton* event, gpointer self) {
    static_cast<MainWindow*>(self)->lastPress =
        PointerPress{event->button, event->x_root, event->y_root, event->time};
    // FALSE lets the web view handle the press as well, so the page still gets its mousedown.
    return FALSE;
}

// GTK still calls a minimized window visible, so the window state is checked too and minimized
// counts as hidden. A toggle therefore brings such a window back instead of hiding it.
Visibility MainWindow::visibility() const {
    if (!gtk_widget_get_visible(GTK_WIDGET(gtkWindow))) {
        return Visibility::hidden;
    }
    GdkWindow* gdkWindow = gtk_widget_get_window(GTK_WIDGET(gtkWindow));
    if (gdkWindow == nullptr) {
        return Visibility::unknown;
    }
    const bool minimized = (gdk_window_get_state(gdkWindow) & GDK_WINDOW_STATE_ICONIFIED) != 0;
    return minimized ? Visibility::hidden : Visibility::visible;
}

void MainWindow::hide() {
    int x = 0;
    int y = 0;
    // Read while the window is still on screen, because the window manager may place it anew when
    // it is shown again.
    gtk_window_get_position(gtkWindow, &x, &y);
    hiddenPosition = std::pair(x, y);
    gtk_widget_hide(GTK_WIDGET(gtkWindow));
}

void MainWindow::restoreIfMinimized() {
    gtk_window_deiconify(gtkWindow);
}

void MainWindow::show() {
    // A window that is already visible is not moved, but the remembered position is dropped either
    // way.
    if (hiddenPosition && !gtk_widget_get_visible(GTK_WIDGET(gtkWindow))) {
        gtk_window_move(gtkWindow, hiddenPosition->first, hiddenPosition->second);
    }
    hiddenPosition.reset();
    gtk_widget_show(GTK_WIDGET(gtkWindow));
}

void MainWindow::focus() {
    // Window managers compare this time with the user's last action when they decide whether a
    // window may take the focus.
    gtk_window_present_with_time(gtkWindow, desktop::serverTime(gtkWindow));
    gtk_widget_grab_focus(GTK_WIDGET(view));
}

void MainWindow::setActivationPolicy(ActivationPolicy policy) {
    const gboolean hidden = policy == ActivationPolicy::accessory;
    gtk_window_set_skip_taskbar_hint(gtkWindow, hidden);
    gtk_window_set_skip_pager_hint(gtkWindow, hidden);
}

void MainWindow::minimize() {
    gtk_window_iconify(gtkWindow);
}

void MainWindow::toggleMaximized() {
    if (gtk_window_is_maximized(gtkWindow)) {
        gtk_window_unmaximize(gtkWindow);
    } else {
        gtk_window_maximize(gtkWindow);
    }
}

void MainWindow::close() {
    gtk_window_close(gtkWindow);
}

// Asks for the pointer's present state instead of relying on the stored press, which may be long
// over.
bool MainWindow::buttonStillDown(guint button) const {
    GdkWindow* gdkWindow = gtk_widget_get_window(GTK_WIDGET(gtkWindow));
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(GTK_WIDGET(gtkWindow)));
    if (gdkWindow == nullptr || seat == nullptr) {
        return false;
    }
    GdkModifierType state{};
    gdk_window_get_device_position(gdkWindow, gdk_seat_get_pointer(seat), nullptr, nullptr, &state);
    return (state & buttonMask(button)) != 0;
}

// The page asks on mousedown; the press it means is the last one the view received. A
// press already released would leave the window manager moving the window on its own.
void MainWindow::startDragging() {
    if (!lastPress || !buttonStillDown(lastPress->button)) {
        return;
    }
    // Hands the move over to the window manager, which needs the button, root position and time of
    // the original press.
    gtk_window_begin_move_drag(gtkWindow, static_cast<gint>(lastPress->button),
                               static_cast<gint>(lastPress->rootX),
                               static_cast<gint>(lastPress->rootY), lastPress->time);
}

// Empty until the window is realized, or when no monitor is found. The work area leaves out panels
// and docks and is in logical pixels; the scale factor is given separately.
std::optional<MonitorArea> MainWindow::currentMonitor() const {
    GdkWindow* gdkWindow = gtk_widget_get_window(GTK_WIDGET(gtkWindow));
    if (gdkWindow == nullptr) {
        return std::nullopt;
    }
    GdkMonitor* monitor =
        gdk_display_get_monitor_at_window(gtk_widget_get_display(GTK_WIDGET(gtkWindow)), gdkWindow);
    if (monitor == nullptr) {
        return std::nullopt;
    }
    GdkRectangle area{};
    gdk_monitor_get_workarea(monitor, &area);
    return MonitorArea{core::Rect(area.x, area.y, area.width, area.height),
                       gdk_monitor_get_scale_factor(monitor)};
}

core::Size MainWindow::innerSize() const {
    int width = 0;
    int height = 0;
    gtk_window_get_size(gtkWindow, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

// Fractions are cut off, not rounded: 300.9 by 200.5 becomes 300 by 200.
void MainWindow::resize(core::Size logicalSize) {
    const int width = static_cast<int>(logicalSize.width);
    const int height = static_cast<int>(logicalSize.height);
    gtk_window_set_default_size(gtkWindow, width, height);
    gtk_window_resize(gtkWindow, width, height);
}

} // namespace tockwell
