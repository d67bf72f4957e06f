#include "kelvane/resources/Gait.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace resources {
namespace {

double fraction(double value) {
    return value - std::floor(value);
}

} // namespace

core::Point footPosition(const FootCycle& cycle, double phase) {
    const double sinceDown = fraction(phase - cycle.printPhase - cycle.stanceBegin);
    const auto offsetAt = [&](double sinceTouchdown) {
        return cycle.printOffset - cycle.strideLength * (cycle.stanceBegin + sinceTouchdown);
    };
    if (sinceDown < cycle.stanceLength) {
        return {offsetAt(sinceDown), cycle.groundHeight};
    }
    // The swing carries the foot from where it lifted to where it will next come down.
    const double swing = (sinceDown - cycle.stanceLength) / (1 - cycle.stanceLength);
    const double eased = 0.5 - 0.5 * std::cos(std::numbers::pi * swing);
    const double lifted = offsetAt(cycle.stanceLength);
    const double landing = offsetAt(0);
    return {lifted + (landing - lifted) * eased,
            cycle.groundHeight + cycle.liftHeight * std::sin(std::numbers::pi * swing)};
}

core::Point kneePosition(core::Point hip, core::Point foot, double upperLength, double lowerLength,
                         KneeBend bend) {
    const double dx = foot.x - hip.x;
    const double dy = foot.y - hip.y;
    const double reach = std::hypot(dx, dy);
    if (reach <= 0) {
        return {hip.x, hip.y - upperLength};
    }
    const double clamped =
        std::clamp(reach, std::abs(upperLength - lowerLength) + 1e-9, upperLength + lowerLength);
    // Law of cosines: distance along the hip-foot line to the knee, and off it.
    const double along =
        (clamped * clamped + upperLength * upperLength - lowerLength * lowerLength) / (2 * clamped);
    const double across = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0));
    const double unitX = dx / reach;
    const double unitY = dy / reach;
    // For a limb pointing down, the left normal (-unitY, unitX) points forward (+x).
    const double side = bend == KneeBend::forward ? 1.0 : -1.0;
    return {hip.x + unitX * along - unitY * across * side,
            hip.y + unitY * along + unitX * across * side};
}

} // namespace resources
