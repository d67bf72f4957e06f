// The kinds of window that live on the desktop itself: transparent (an RGBA visual where the
// screen has one), undecorated, fixed-size, on every workspace, skipped by taskbar and pager
// and never focused.
#pragma once

#include <gtk/gtk.h>

namespace desktop {

// Where a desktop window stands among the others.
enum class DesktopLayer {
    // In the window manager's desktop layer, with the desktop's own windows (a desktop-icons
    // window): below everything that is kept below. The weather overlays.
    desktop,
    // Kept below every ordinary window, above the desktop layer. The desklet cards.
    belowWindows,
};

// A new toplevel with one reference held by the caller.
GtkWidget* makeDesktopLayerWindow(const char* title, DesktopLayer layer);

} // namespace desktop
