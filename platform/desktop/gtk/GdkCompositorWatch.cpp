/*
 * Passes GDK's composited-changed signal on to one replaceable handler, logging each change, from
 * construction until destruction.
 */
#include "platform/desktop/gtk/GdkCompositorWatch.h"

#include "platform/core/Log.h"

namespace desktop {

GdkCompositorWatch::GdkCompositorWatch(GdkScreen* gdkScreen) : screen(gdkScreen) {
    signalHandler =
        g_signal_connect(screen, "composited-changed", G_CALLBACK(compositedChanged), this);
}

GdkCompositorWatch::~GdkCompositorWatch() {
    // The signal holds this object's address and the screen may live on, so the connection must
    // end here.
    g_clear_signal_handler(&signalHandler, screen);
}

void GdkCompositorWatch::setChangedHandler(std::function<void()> handler) {
    changed = std::move(handler);
}

void GdkCompositorWatch::compositedChanged(GdkScreen* gdkScreen, gpointer self) {
    core::logInfo(gdk_screen_is_composited(gdkScreen) ? "A compositing manager runs now."
                                                      : "The compositing manager has gone.");
    auto* watch = static_cast<GdkCompositorWatch*>(self);
    // Without a handler the change is only logged.
    if (watch->changed) {
        watch->changed();
    }
}

} // namespace desktop
