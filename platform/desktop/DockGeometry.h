// Where the bottom dock of each screen lies: the first dock whose middle sits on the
// screen's bottom edge, lowered to its visible top edge. Docks on a side, hidden docks and
// docks that stand higher than they are wide are never measured.
#pragma once

#include "platform/desktop/DockProbe.h"
#include "platform/desktop/Screen.h"

#include <optional>
#include <vector>

namespace desktop {

struct BottomDock {
    DockWindowId window = 0;
    // In the system's coordinates; its top is the dock's visible top edge.
    core::Rect frame;

    friend bool operator==(const BottomDock&, const BottomDock&) = default;
};

class DockGeometry {
public:
    explicit DockGeometry(const DockProbe& dockProbe) : probe(dockProbe) {}

    // One entry per screen, in the screens' order; absent where no dock lies at the bottom of
    // that screen or the docks cannot be read.
    std::vector<std::optional<BottomDock>> frames(const std::vector<Screen>& screens) const;

    // The measured frame lowered to the dock's visible top: reservedTop is the lowest y that
    // windows may use on the dock's screen. A top within 8 points above it is cut down to it,
    // any other top by 1.25 points; at least 1 point of height stays.
    static core::Rect alignedFrame(const core::Rect& frame, double reservedTop);

    // The bottom of the screen's visible frame: above whatever the docks reserve along its
    // bottom edge.
    static double visibleFrameBottom(const Screen& screen, const std::vector<DockWindow>& docks);

private:
    const DockProbe& probe;
};

} // namespace desktop
