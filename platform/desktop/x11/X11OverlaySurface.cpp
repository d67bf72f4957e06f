/*
 * Joins three watchers of one display: blanking and fullscreen windows decide whether an overlay
 * is hidden, while stacking handles its place in the desktop layer. Changes from the first two go
 * out through one listener list without saying what changed, so a listener has to ask hides()
 * again for its own monitor.
 */
#include "platform/desktop/x11/X11OverlaySurface.h"

#include "platform/desktop/gtk/DesktopLayerWindow.h"

#include <algorithm>
#include <utility>

namespace desktop {

X11OverlaySurface::X11OverlaySurface(GdkDisplay* display)
    : blanking(display), fullscreen(display), stacking(display) {
    blankingListener = blanking.addListener([this] { listeners.tellAll(); });
    fullscreenListener = fullscreen.addListener([this] { listeners.tellAll(); });
}

X11OverlaySurface::~X11OverlaySurface() {
    // The callbacks capture this and use listeners, which is declared last and so destroyed before
    // blanking and fullscreen; they must be gone by then.
    blanking.removeListener(blankingListener);
    fullscreen.removeListener(fullscreenListener);
}

GtkWidget* X11OverlaySurface::makeWindow() {
    return makeDesktopLayerWindow("Kelvane", DesktopLayer::desktop);
}

// A monitor-sized undecorated window counts as fullscreen to some window managers and
// jumps above the panel, so the window leaves out the monitor's bottom row.
void X11OverlaySurface::place(GtkWindow* window, GtkWidget* area, const GdkRectangle& monitorArea) {
    // A 1080-row monitor gives 1079; the floor of 1 keeps the height positive, as GTK requires.
    const int height = std::max(monitorArea.height - 1, 1);
    gtk_widget_set_size_request(area, monitorArea.width, height);
    gtk_window_set_default_size(window, monitorArea.width, height);
    gtk_window_move(window, monitorArea.x, monitorArea.y);
    // The default size counts only until the window is first shown; this resizes one already on
    // screen.
    gtk_window_resize(window, monitorArea.width, height);
}

bool X11OverlaySurface::hides(const GdkRectangle& monitorArea) const {
    return blanking.isBlanked() || fullscreen.covers(monitorArea);
}

void X11OverlaySurface::keepInLayer(GtkWidget* window, DesktopLayerHandlers handlers) {
    // The GdkWindow exists only once the widget is realized, so realize it before this call, and
    // call forget() before it is unrealized.
    stacking.add(gtk_widget_get_window(window), std::move(handlers));
}

void X11OverlaySurface::forget(GtkWidget* window) {
    stacking.remove(gtk_widget_get_window(window));
}

X11OverlaySurface::ListenerId X11OverlaySurface::addListener(std::function<void()> listener) {
    return listeners.add(std::move(listener));
}

void X11OverlaySurface::removeListener(ListenerId listener) {
    listeners.remove(listener);
}

} // namespace desktop
