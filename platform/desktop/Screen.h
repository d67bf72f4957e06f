// One monitor as the rest of the program sees it: its frame in the system's bottom-left,
// y-up coordinates and the keys that identify it across launches.
#pragma once

#include "platform/core/Geometry.h"

#include <string>

namespace desktop {

struct Screen {
    core::Rect frame;
    // Stable across restarts and replugging: connector plus the monitor's own identity.
    std::string displayKey;
    // The connector name alone, matching records made before the identity was known.
    std::string legacyKey;
    double scaleFactor = 1;

    friend bool operator==(const Screen&, const Screen&) = default;
};

} // namespace desktop
