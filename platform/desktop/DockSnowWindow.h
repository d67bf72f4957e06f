// A small transparent window that floats just above a dock, lets every click through to the
// dock beneath and never takes focus: it shows the snow lying on the dock.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/desktop/DockProbe.h"

#include <functional>
#include <memory>

using cairo_t = struct _cairo;

namespace desktop {

struct DockSnowWindowHandlers {
    // Paints the whole content into a context in the window's own y-down points (top-left
    // origin), which starts out cleared.
    std::function<void(cairo_t* context)> draw;
};

class DockSnowWindow {
public:
    virtual ~DockSnowWindow() = default;
    // In the system's coordinates, whole points.
    virtual void setFrame(const core::Rect& frame) = 0;
    virtual core::Rect frame() const = 0;
    // Puts the window on screen just above the dock's window, whatever else is there.
    virtual void orderFront(DockWindowId dock) = 0;
    virtual void orderOut() = 0;
    virtual bool isVisible() const = 0;
    virtual void setNeedsDisplay() = 0;
};

class DockSnowWindowFactory {
public:
    virtual ~DockSnowWindowFactory() = default;
    // A new window of that frame, not yet on screen.
    virtual std::unique_ptr<DockSnowWindow> makeDockSnowWindow(const core::Rect& frame,
                                                               DockSnowWindowHandlers handlers) = 0;
};

} // namespace desktop
