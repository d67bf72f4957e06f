// The kind of window that lives on the desktop itself: transparent (an RGBA visual where the
// screen has one), undecorated, a fixed-size UTILITY window kept below the others on every
// workspace, skipped by taskbar and pager and never focused.
#pragma once

#include <gtk/gtk.h>

namespace desktop {

// A new toplevel with one reference held by the caller.
GtkWidget* makeDesktopLayerWindow(const char* title);

} // namespace desktop
