// The docks and panels that other programs show, as the window system reports them, and a
// notice whenever one of them appears, goes, moves, resizes or changes its reserved space.
#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace desktop {

// Names a dock's window towards the window system, so that a window can be stacked on it.
using DockWindowId = std::uint64_t;

struct DockWindow {
    DockWindowId window = 0;
    // What the dock shows, in the system's coordinates: its window's geometry cut to what
    // takes input (a dock's window can be far larger than what it draws).
    core::Rect frame;
    // The space the dock keeps free of other windows along the bottom of the desktop, in
    // the system's coordinates; empty when it reserves none there.
    core::Rect reservedBottom;

    friend bool operator==(const DockWindow&, const DockWindow&) = default;
};

// Whether the docks can be read: measurable; withheld, where reading them needs access this
// program has not got; or impossible, where the desktop lets no program measure another's
// windows (Wayland).
enum class DockAccess { measurable, withheld, impossible };

class DockProbe {
public:
    virtual ~DockProbe() = default;
    // Without access every dock reads as absent.
    virtual DockAccess access() const = 0;
    bool canMeasure() const { return access() == DockAccess::measurable; }
    // The viewable docks of other programs, in the window system's order.
    virtual std::vector<DockWindow> docks() const = 0;
    // Called once per burst of changes to the docks.
    virtual void setChangedHandler(std::function<void()> handler) = 0;
};

} // namespace desktop
