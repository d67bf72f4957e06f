/*
 * Picks the window, dock and monitor parts that suit the display GTK is connected to. Each
 * function tests the display for itself, and whatever is not Wayland is treated as X11, so a
 * further kind of display would need its own branch in all three.
 */
#include "platform/desktop/DesktopBackend.h"

#include "platform/desktop/gtk/GtkOverlayWindow.h"
#include "platform/desktop/wayland/LayerOverlaySurface.h"
#include "platform/desktop/wayland/NoDockProbe.h"
#include "platform/desktop/wayland/XdgOutputNames.h"
#include "platform/desktop/x11/SharedFramePainter.h"
#include "platform/desktop/x11/X11DockProbe.h"
#include "platform/desktop/x11/X11OverlaySurface.h"

#include <gdk/gdkwayland.h>

namespace desktop {

std::unique_ptr<WindowFactory> makeWindowFactory(GdkDisplay* display) {
    // The function passed along here returns no painter, whereas the X11 branch passes
    // SharedFramePainter::makeFor for the same purpose.
    if (GDK_IS_WAYLAND_DISPLAY(display)) {
        // Frames go through GTK's buffers.
        return std::make_unique<GtkWindowFactory>(
            std::make_unique<LayerOverlaySurface>(display),
            [](GtkWidget*, GtkWidget*, OverlayPaint) { return std::unique_ptr<OverlayPainter>(); });
    }
    return std::make_unique<GtkWindowFactory>(std::make_unique<X11OverlaySurface>(display),
                                              SharedFramePainter::makeFor);
}

std::unique_ptr<DockProbe> makeDockProbe(GdkDisplay* display) {
    if (GDK_IS_WAYLAND_DISPLAY(display)) {
        return std::make_unique<NoDockProbe>();
    }
    return std::make_unique<X11DockProbe>(display);
}

std::unique_ptr<MonitorNames> makeMonitorNames(GdkDisplay* display) {
    if (GDK_IS_WAYLAND_DISPLAY(display)) {
        return std::make_unique<XdgOutputNames>(display);
    }
    // Outside Wayland there is no object at all, so a caller has to test the pointer before using
    // it.
    return nullptr;
}

} // namespace desktop
