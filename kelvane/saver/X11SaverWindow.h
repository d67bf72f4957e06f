// The X11 window the saver draws into — the root window, the screen saver daemon's window or
// a settings preview, never one of its own — with its size followed through configure
// events. Each frame is painted into a pixmap of the window's kind and copied in one go, so
// the picture never shows half a frame.
#pragma once

#include "kelvane/saver/SaverTarget.h"
#include "kelvane/scene/drawing/CairoHandles.h"
#include "platform/core/Error.h"
#include "platform/core/Geometry.h"

#include <X11/Xlib.h>
#include <cairo.h>
#include <expected>
#include <functional>
#include <memory>

namespace kelvane {

class X11SaverWindow {
public:
    // Fails without a display or when the window does not exist.
    static std::expected<std::unique_ptr<X11SaverWindow>, core::Error>
    open(const SaverTarget& target);
    ~X11SaverWindow();
    X11SaverWindow(const X11SaverWindow&) = delete;
    X11SaverWindow& operator=(const X11SaverWindow&) = delete;

    // Pixels; the saver draws one point per pixel.
    core::Size size() const;
    // For the main loop to watch.
    int connectionDescriptor() const;
    // Handles what the server sent; false once the window is gone.
    bool handleEvents();
    // paint draws a frame into a context of the window's size (y down); then it is shown.
    void present(const std::function<void(cairo_t*)>& paint);

private:
    X11SaverWindow(Display* display, Window window, const XWindowAttributes& attributes);
    void resize(int width, int height);

    Display* display;
    Window window;
    int width;
    int height;
    SurfaceHandle windowSurface;
    SurfaceHandle backBuffer;
    bool gone = false;
};

} // namespace kelvane
