// A transparent, click-through window that covers one screen and never takes focus.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/desktop/Screen.h"

#include <functional>
#include <memory>
#include <span>

using cairo_t = struct _cairo;

namespace desktop {

struct OverlayHandlers {
    // Paints the window's content into a context in the window's own y-down points (top-left
    // origin); dirty is the part to repaint in bottom-left, y-up points; backingScale is the
    // number of pixels per point.
    std::function<void(cairo_t* context, const core::Rect& dirty, double backingScale)> draw;
    // The window became visible to the user or stopped being so.
    std::function<void()> showingChanged;
};

class OverlayWindow {
public:
    virtual ~OverlayWindow() = default;
    // Covers the screen frame (system coordinates); the content keeps the screen's size.
    virtual void setFrame(const core::Rect& screenFrame) = 0;
    virtual core::Rect frame() const = 0;
    // Brings the window on screen whatever else is there.
    virtual void orderFront() = 0;
    virtual void orderOut() = 0;
    // Ordered front, whether or not anything can be seen of it right now.
    virtual bool isVisible() const = 0;
    // Really on screen: ordered front, mapped, and a compositor makes it transparent.
    virtual bool isShowing() const = 0;
    // Rectangles in the window's bottom-left, y-up points.
    virtual void setNeedsDisplay(const core::Rect& rect) = 0;
    virtual void setNeedsDisplayWhole() = 0;
    // Paints the rectangles, with whatever else was asked for, now rather than at the next
    // frame, where the window can; elsewhere they are asked for as by setNeedsDisplay.
    virtual void display(std::span<const core::Rect> rects) = 0;
};

class WindowFactory {
public:
    virtual ~WindowFactory() = default;
    // A new overlay for the screen, not yet on screen.
    virtual std::unique_ptr<OverlayWindow> makeOverlay(const Screen& screen,
                                                       OverlayHandlers handlers) = 0;
};

} // namespace desktop
