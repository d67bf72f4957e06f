/*
 * Turns the numbers a panel publishes into four edge bands and cuts those bands off a monitor's
 * rectangle. fromCardinals builds a PanelStrut, and visibleMonitorArea takes a list of them
 * together with the root size. Depths count from the root window's edges, not the monitor's, so
 * each band is tested for reaching the monitor before it trims anything.
 */
#include "platform/desktop/PanelStruts.h"

#include <algorithm>
#include <limits>

namespace desktop {
namespace {

constexpr long wholeEdge = std::numeric_limits<int>::max();
constexpr std::size_t partialItems = 12;
constexpr std::size_t plainItems = 4;

// The band overlaps the monitor's span from spanStart to spanEnd along its edge.
bool overlaps(const StrutBand& band, double spanStart, double spanEnd) {
    // The band's end is inclusive and the monitor's is not: a band from 0 to 1919 misses a monitor
    // spanning 1920 to 3840, and one starting at 1920 misses a monitor spanning 0 to 1920.
    return double(band.start) < spanEnd && double(band.end) >= spanStart;
}

} // namespace

PanelStrut PanelStrut::wholeEdges(long left, long right, long top, long bottom) {
    return PanelStrut{
        {left, 0, wholeEdge}, {right, 0, wholeEdge}, {top, 0, wholeEdge}, {bottom, 0, wholeEdge}};
}

std::optional<PanelStrut> PanelStrut::fromCardinals(std::span<const unsigned long> partial,
                                                    std::span<const unsigned long> plain) {
    if (partial.size() >= partialItems) {
        const auto item = [&](std::size_t index) { return long(partial[index]); };
        return PanelStrut{{item(0), item(4), item(5)},
                          {item(1), item(6), item(7)},
                          {item(2), item(8), item(9)},
                          {item(3), item(10), item(11)}};
    }
    if (plain.size() >= plainItems) {
        return wholeEdges(long(plain[0]), long(plain[1]), long(plain[2]), long(plain[3]));
    }
    return std::nullopt;
}

core::Rect visibleMonitorArea(const core::Rect& monitor, core::Size root,
                              std::span<const PanelStrut> struts) {
    double left = monitor.minX();
    double right = monitor.maxX();
    double top = monitor.minY();
    double bottom = monitor.maxY();
    for (const PanelStrut& strut : struts) {
        if (strut.left.depth > 0 && overlaps(strut.left, monitor.minY(), monitor.maxY()) &&
            double(strut.left.depth) > monitor.minX()) {
            left = std::max(left, double(strut.left.depth));
        }
        // With a root 3840 wide, a right depth of 1980 puts the band's inner edge at 1860, which
        // trims a monitor ending at 1920 to 1860.
        if (strut.right.depth > 0 && overlaps(strut.right, monitor.minY(), monitor.maxY()) &&
            root.width - double(strut.right.depth) < monitor.maxX()) {
            right = std::min(right, root.width - double(strut.right.depth));
        }
        if (strut.top.depth > 0 && overlaps(strut.top, monitor.minX(), monitor.maxX()) &&
            double(strut.top.depth) > monitor.minY()) {
            top = std::max(top, double(strut.top.depth));
        }
        if (strut.bottom.depth > 0 && overlaps(strut.bottom, monitor.minX(), monitor.maxX()) &&
            root.height - double(strut.bottom.depth) < monitor.maxY()) {
            bottom = std::min(bottom, root.height - double(strut.bottom.depth));
        }
    }
    // Opposite bands that meet or cross would give a zero or negative size.
    if (right <= left || bottom <= top) {
        return monitor;
    }
    return core::Rect(left, top, right - left, bottom - top);
}

} // namespace desktop
