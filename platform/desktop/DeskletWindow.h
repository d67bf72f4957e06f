// A small borderless window on the desktop: transparent, kept below ordinary windows, on every
// workspace, without taskbar entry, and, unlike an overlay, taking the pointer. Its owner
// draws it, hears its pointer events and moves, and asks it to drag or to show a menu.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/MenuModel.h"

#include <functional>
#include <memory>
#include <string>

using cairo_t = struct _cairo;

namespace desktop {

enum class PointerButton { primary, secondary, other };

struct PointerEvent {
    PointerButton button = PointerButton::primary;
    // In the window's own top-left, y-down points.
    core::Point location;
};

// How assistive technologies see the window's content.
enum class AccessibleRole { button, group };

struct DeskletWindowHandlers {
    // Paints the whole window into a context in its y-down points; backingScale is the number
    // of pixels per point.
    std::function<void(cairo_t* context, double backingScale)> draw;
    std::function<void(const PointerEvent& event)> pressed;
    std::function<void(const PointerEvent& event)> dragged;
    std::function<void(const PointerEvent& event)> released;
    // The user dragged the window to a new place; frame in system coordinates.
    std::function<void(const core::Rect& frame)> moved;
    // An entry of a menu shown by showMenu was chosen.
    std::function<void(const core::MenuItem& item)> menuChosen;
};

class DeskletWindow {
public:
    virtual ~DeskletWindow() = default;
    // System coordinates; moving it this way is not reported as a move.
    virtual void setFrame(const core::Rect& frame) = 0;
    virtual core::Rect frame() const = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual void setAccessibility(AccessibleRole role, const std::string& label,
                                  const std::string& help) = 0;
    virtual void orderFront() = 0;
    virtual void close() = 0;
    virtual void setNeedsDisplay() = 0;
    // Hands the window to the window manager's move, as from that press.
    virtual void beginDrag(const PointerEvent& press) = 0;
    // Pops the menu up at the pointer; the choice goes to the menuChosen handler.
    virtual void showMenu(const core::Menu& menu) = 0;
};

class DeskletWindowFactory {
public:
    virtual ~DeskletWindowFactory() = default;
    // A new window at frame (system coordinates), not yet on screen.
    virtual std::unique_ptr<DeskletWindow> makeDeskletWindow(const core::Rect& frame,
                                                             const std::string& title,
                                                             DeskletWindowHandlers handlers) = 0;
};

} // namespace desktop
