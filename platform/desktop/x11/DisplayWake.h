// Lighting the display as user activity would: on X11 the server's screen saver is reset
// and DPMS forced on; on other displays the desktop's own tool declares the activity.
#pragma once

#include <expected>
#include <gdk/gdk.h>
#include <string>

namespace desktop {

// The error says why the display could not be woken.
std::expected<void, std::string> wakeDisplay(GdkDisplay* display);

} // namespace desktop
