// Asks the session's Wayland compositor, on a connection of its own that is closed again,
// whether it offers the layer shell that desktop surfaces need.
#pragma once

#include "platform/desktop/DisplayChoice.h"

namespace desktop {

// noDisplay when WAYLAND_DISPLAY is unset or its compositor cannot be reached.
WaylandOffer probeWaylandLayerShell();

} // namespace desktop
