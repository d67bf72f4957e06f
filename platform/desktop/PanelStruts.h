// The edges that panels and docks reserve (EWMH _NET_WM_STRUT_PARTIAL) and what they leave
// of a monitor. All in the root window's top-left, y-down pixels.
#pragma once

#include "platform/core/Geometry.h"

#include <array>
#include <span>

namespace desktop {

// The twelve cardinals of _NET_WM_STRUT_PARTIAL: left, right, top, bottom, then the start and
// end of each band along its edge (left y, right y, top x, bottom x).
struct PanelStrut {
    std::array<long, 12> values{};

    // A plain _NET_WM_STRUT (four cardinals): each band spans its whole edge.
    static PanelStrut wholeEdges(long left, long right, long top, long bottom);
};

// The monitor without every band that overlaps it; the whole monitor when they would leave
// nothing of it.
core::Rect visibleMonitorArea(const core::Rect& monitor, core::Size root,
                              std::span<const PanelStrut> struts);

} // namespace desktop
