#include "platform/desktop/PanelStruts.h"

#include <algorithm>
#include <limits>

namespace desktop {
namespace {

constexpr long wholeEdge = std::numeric_limits<int>::max();

// A band from low to high (inclusive, as EWMH counts) along an edge overlaps the monitor's
// span from spanStart to spanEnd.
bool overlaps(long low, long high, double spanStart, double spanEnd) {
    return double(low) < spanEnd && double(high) >= spanStart;
}

} // namespace

PanelStrut PanelStrut::wholeEdges(long left, long right, long top, long bottom) {
    return PanelStrut{
        {left, right, top, bottom, 0, wholeEdge, 0, wholeEdge, 0, wholeEdge, 0, wholeEdge}};
}

core::Rect visibleMonitorArea(const core::Rect& monitor, core::Size root,
                              std::span<const PanelStrut> struts) {
    double left = monitor.minX();
    double right = monitor.maxX();
    double top = monitor.minY();
    double bottom = monitor.maxY();
    for (const PanelStrut& strut : struts) {
        const auto& v = strut.values;
        if (v[0] > 0 && overlaps(v[4], v[5], monitor.minY(), monitor.maxY()) &&
            double(v[0]) > monitor.minX()) {
            left = std::max(left, double(v[0]));
        }
        if (v[1] > 0 && overlaps(v[6], v[7], monitor.minY(), monitor.maxY()) &&
            root.width - double(v[1]) < monitor.maxX()) {
            right = std::min(right, root.width - double(v[1]));
        }
        if (v[2] > 0 && overlaps(v[8], v[9], monitor.minX(), monitor.maxX()) &&
            double(v[2]) > monitor.minY()) {
            top = std::max(top, double(v[2]));
        }
        if (v[3] > 0 && overlaps(v[10], v[11], monitor.minX(), monitor.maxX()) &&
            root.height - double(v[3]) < monitor.maxY()) {
            bottom = std::min(bottom, root.height - double(v[3]));
        }
    }
    if (right <= left || bottom <= top) {
        return monitor;
    }
    return core::Rect(left, top, right - left, bottom - top);
}

} // namespace desktop
