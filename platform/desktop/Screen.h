// One monitor as the rest of the program sees it: its frame in the system's bottom-left,
// y-up coordinates, the part of it that panels and docks leave free, its name and mode, and
// the keys that identify it across launches.
#pragma once

#include "platform/core/Geometry.h"

#include <optional>
#include <string>

namespace desktop {

// The monitor's current video mode.
struct DisplayMode {
    int pixelWidth = 0;
    int pixelHeight = 0;
    double refreshHertz = 0; // 0 when the mode gives no rate

    friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

struct Screen {
    core::Rect frame;
    // Stable across restarts and replugging: connector plus the monitor's own identity.
    std::string displayKey;
    // The connector name alone, matching records made before the identity was known.
    std::string legacyKey;
    double scaleFactor = 1;
    // The frame without the edges that panels and docks reserve (their struts).
    core::Rect visibleFrame;
    // What the user calls the monitor: its model name, else the connector.
    std::string name;
    std::optional<DisplayMode> mode;

    friend bool operator==(const Screen&, const Screen&) = default;
};

} // namespace desktop
