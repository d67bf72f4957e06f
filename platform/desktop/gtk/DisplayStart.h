// Points GDK at the display server Kelvane draws on, before GTK opens its display; see
// DisplayChoice for the rules.
#pragma once

#include "platform/desktop/DisplayChoice.h"

namespace desktop {

// Restricts GDK to the chosen backend (and clears GDK_BACKEND, which would override it), or
// tells why none fits.
std::expected<DisplayBackend, DisplayRefusal> prepareDisplayBackend();

} // namespace desktop
