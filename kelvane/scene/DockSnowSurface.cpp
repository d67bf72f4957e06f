/*
 * Computes the height of a rounded rectangle's top edge from its frame alone, flat in the middle
 * and following a circle at each end.
 */
#include "kelvane/scene/DockSnowSurface.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

double DockSnowSurface::radius() const {
    // Half the width at most, so the two corners cannot overlap on a narrow Dock.
    return std::min(frame.width() * 0.5, frame.height() * 0.27);
}

double DockSnowSurface::inset() const {
    return std::min(radius() * 0.04, 1.0);
}

std::optional<double> DockSnowSurface::elevation(double x) const {
    if (frame.width() <= 0 || frame.height() <= 0) {
        return std::nullopt;
    }
    const double margin = inset();
    if (x < frame.minX() + margin || x > frame.maxX() - margin) {
        return std::nullopt;
    }
    const double cornerRadius = radius();
    const double distanceToEnd = std::min(frame.maxX() - x, x - frame.minX());
    // With radius 27 and x 12 points from the end, intoCorner is 15 and the surface lies 27 -
    // sqrt(729 - 225) = 4.55 below the top; beyond the corner it is 0 and the surface is flat.
    const double intoCorner = std::max(cornerRadius - distanceToEnd, 0.0);
    return frame.maxY() - cornerRadius +
           std::sqrt(std::max(cornerRadius * cornerRadius - intoCorner * intoCorner, 0.0));
}

} // namespace kelvane
