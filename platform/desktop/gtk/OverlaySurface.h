// What an overlay's window needs of the display server it stands on: a desktop window of
// the server's kind, covering a monitor with it, and knowing when something hides it.
#pragma once

#include "platform/core/Listeners.h"

#include <functional>
#include <gtk/gtk.h>

namespace desktop {

// What keeping an overlay in its place among the desktop's windows may ask of it.
struct DesktopLayerHandlers {
    // Unmaps the window and maps it again.
    std::function<void()> mapAnew;
    // Takes the window off the screen (true) or lets it back (false).
    std::function<void(bool aside)> stepAside;
};

class OverlaySurface {
public:
    using ListenerId = core::Listeners::Id;

    virtual ~OverlaySurface() = default;
    // A new transparent desktop window, not yet realized, with one reference held by the
    // caller.
    virtual GtkWidget* makeWindow() = 0;
    // Covers the monitor's area (GDK's top-left points) with the window and its drawing area.
    virtual void place(GtkWindow* window, GtkWidget* area, const GdkRectangle& monitorArea) = 0;
    // Something shows instead of the monitor's overlay: a blanked screen, a fullscreen window.
    virtual bool hides(const GdkRectangle& monitorArea) const = 0;
    // Keeps the realized window above the desktop's own windows and below everything else,
    // until it is forgotten.
    virtual void keepInLayer(GtkWidget* window, DesktopLayerHandlers handlers) = 0;
    virtual void forget(GtkWidget* window) = 0;
    // Told whenever what hides may have changed.
    virtual ListenerId addListener(std::function<void()> listener) = 0;
    virtual void removeListener(ListenerId listener) = 0;
};

} // namespace desktop
