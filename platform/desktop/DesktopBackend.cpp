#include "platform/desktop/DesktopBackend.h"

#include "platform/desktop/gtk/GtkOverlayWindow.h"
#include "platform/desktop/wayland/LayerOverlaySurface.h"
#include "platform/desktop/x11/SharedFramePainter.h"
#include "platform/desktop/x11/X11OverlaySurface.h"

#include <gdk/gdkwayland.h>

namespace desktop {

std::unique_ptr<WindowFactory> makeWindowFactory(GdkDisplay* display) {
    if (GDK_IS_WAYLAND_DISPLAY(display)) {
        // Frames go through GTK's buffers.
        return std::make_unique<GtkWindowFactory>(
            std::make_unique<LayerOverlaySurface>(),
            [](GtkWidget*, GtkWidget*, OverlayPaint) { return std::unique_ptr<OverlayPainter>(); });
    }
    return std::make_unique<GtkWindowFactory>(std::make_unique<X11OverlaySurface>(display),
                                              SharedFramePainter::makeFor);
}

} // namespace desktop
