// The edges that panels and docks reserve (EWMH _NET_WM_STRUT_PARTIAL) and what they leave
// of a monitor. All in the root window's top-left, y-down pixels.
#pragma once

#include "platform/core/Geometry.h"

#include <optional>
#include <span>

namespace desktop {

// The depth a panel reserves at one edge of the root window, over the stretch from start to
// end (inclusive, as EWMH counts) along that edge.
struct StrutBand {
    long depth = 0;
    long start = 0;
    long end = 0;

    bool operator==(const StrutBand&) const = default;
};

struct PanelStrut {
    StrutBand left;
    StrutBand right;
    StrutBand top;
    StrutBand bottom;

    bool operator==(const PanelStrut&) const = default;

    // A plain _NET_WM_STRUT (four cardinals): each band spans its whole edge.
    static PanelStrut wholeEdges(long left, long right, long top, long bottom);
    // The strut a window sets: the twelve cardinals of _NET_WM_STRUT_PARTIAL (left, right,
    // top, bottom, then each band's start and end: left y, right y, top x, bottom x) where it
    // has them, else the four of _NET_WM_STRUT; nothing when it has neither.
    static std::optional<PanelStrut> fromCardinals(std::span<const unsigned long> partial,
                                                   std::span<const unsigned long> plain);
};

// The monitor without every band that overlaps it; the whole monitor when they would leave
// nothing of it.
core::Rect visibleMonitorArea(const core::Rect& monitor, core::Size root,
                              std::span<const PanelStrut> struts);

} // namespace desktop
