/*
 * Gives the ground height from an interpolated table for panorama aspects and from half a sine
 * wave for the rest.
 */
#include "kelvane/scene/WalkGround.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvane {

bool isPanoramaGroundAspect(double aspect) {
    return aspect >= 2.32 && aspect <= 2.4;
}

namespace {

// Smoothstep between neighbouring route points, so the line has no kinks.
double routeHeight(double x) {
    if (x <= panoramaRoute.front().x) {
        return panoramaRoute.front().y;
    }
    if (x >= panoramaRoute.back().x) {
        return panoramaRoute.back().y;
    }
    // With x strictly between the ends, the match is never the first point, so stepping back to
    // its predecessor stays inside the array.
    const auto next = std::find_if(panoramaRoute.begin(), panoramaRoute.end(),
                                   [x](const core::Point& point) { return x <= point.x; });
    const core::Point& after = *next;
    const core::Point& before = *(next - 1);
    const double t = (x - before.x) / (after.x - before.x);
    // At x = 0.165, halfway from 0.1 to 0.23, the height is 0.08.
    return before.y + t * t * (3 - 2 * t) * (after.y - before.y);
}

} // namespace

double kelvaneGround(double x, double aspect) {
    if (isPanoramaGroundAspect(aspect)) {
        return routeHeight(x);
    }
    if (x < 0) {
        return 0.075;
    }
    // The hill peaks at 0.103 for x = 0.5.
    return 0.075 + 0.028 * std::sin(std::min(x, 1.0) * std::numbers::pi);
}

} // namespace kelvane
