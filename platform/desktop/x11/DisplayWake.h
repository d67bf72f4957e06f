// Lighting an X11 display as user activity would: the server's screen saver is reset and
// DPMS forced on.
#pragma once

#include <expected>
#include <gdk/gdk.h>
#include <string>

namespace desktop {

// The error says why the display could not be woken (also when it is no X11 display).
std::expected<void, std::string> wakeDisplay(GdkDisplay* display);

} // namespace desktop
