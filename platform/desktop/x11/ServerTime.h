// The display server's current time for a window, the timestamp that window managers want
// on focus requests (they refuse requests without a real one).
#pragma once

#include <gtk/gtk.h>

namespace desktop {

// GDK_CURRENT_TIME when the window is not realized or not on an X11 display.
guint32 serverTime(GtkWindow* window);

} // namespace desktop
