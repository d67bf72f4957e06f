// The Dock's top surface, modelled as the top edge of a rounded rectangle.
#pragma once

#include "platform/core/Geometry.h"

#include <optional>

namespace kelvane {

struct DockSnowSurface {
    core::Rect frame; // the Dock's rectangle, y up

    // Corner radius of the rounded top.
    double radius() const;
    // Margin at each end where no snow can lie.
    double inset() const;
    // Height of the surface at x; none off the surface or for an empty frame.
    std::optional<double> elevation(double x) const;
};

} // namespace kelvane
