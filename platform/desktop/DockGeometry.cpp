/*
 * Matches the docks the probe reports to the screens and trims each match to its visible top. The
 * y axis points up, so minY is a bottom edge and maxY a top. The docks are read once per call of
 * frames, so all screens are judged from the same state.
 */
#include "platform/desktop/DockGeometry.h"

#include <algorithm>

namespace desktop {
namespace {

// How far the dock's bottom may sit from the screen's bottom edge, in points.
constexpr double belowBottomTolerance = 1;
constexpr double aboveBottomLimit = 48;
// A top this close above the reserved space is the visible top itself.
constexpr double alignedTopTolerance = 8;
constexpr double defaultTrim = 1.25;

// For a screen whose bottom is at 0, a dock's bottom may lie from -1 up to, but not including, 48.
bool liesAtBottomOf(const core::Rect& dock, const core::Rect& screen) {
    const bool midOnScreen = dock.midX() >= screen.minX() && dock.midX() <= screen.maxX();
    const bool onBottomEdge = dock.minY() >= screen.minY() - belowBottomTolerance &&
                              dock.minY() < screen.minY() + aboveBottomLimit;
    return midOnScreen && onBottomEdge && dock.width() > dock.height();
}

} // namespace

std::vector<std::optional<BottomDock>>
DockGeometry::frames(const std::vector<Screen>& screens) const {
    std::vector<std::optional<BottomDock>> result(screens.size());
    if (!probe.canMeasure()) {
        return result;
    }
    const std::vector<DockWindow> docks = probe.docks();
    for (std::size_t index = 0; index < screens.size(); ++index) {
        const Screen& screen = screens[index];
        // The first match in the probe's order wins; a later dock on the same edge is ignored.
        const auto found = std::ranges::find_if(docks, [&](const DockWindow& dock) {
            return !dock.frame.isEmpty() && liesAtBottomOf(dock.frame, screen.frame);
        });
        if (found != docks.end()) {
            result[index] = BottomDock{
                found->window, alignedFrame(found->frame, visibleFrameBottom(screen, docks))};
        }
    }
    return result;
}

core::Rect DockGeometry::alignedFrame(const core::Rect& frame, double reservedTop) {
    // With the reserved top at 64, a dock top at 70 gives a gap of 6 and loses 6 points. A top at
    // 90, or one below 64, loses 1.25. Only the height changes; the bottom edge stays.
    const double gap = frame.maxY() - reservedTop;
    const double trim = gap >= 0 && gap <= alignedTopTolerance ? gap : defaultTrim;
    return core::Rect(frame.minX(), frame.minY(), frame.width(),
                      std::max(frame.height() - trim, 1.0));
}

// Every dock counts here, not just the matched one, and the highest reservation wins. Without any,
// the result is the screen's own bottom edge.
double DockGeometry::visibleFrameBottom(const Screen& screen,
                                        const std::vector<DockWindow>& docks) {
    double bottom = screen.frame.minY();
    for (const DockWindow& dock : docks) {
        const core::Rect reserved = dock.reservedBottom.intersection(screen.frame);
        // Space reserved higher up on a taller neighbour leaves this screen's bottom free.
        if (!reserved.isEmpty() && reserved.minY() <= screen.frame.minY()) {
            bottom = std::max(bottom, reserved.maxY());
        }
    }
    return bottom;
}

} // namespace desktop
