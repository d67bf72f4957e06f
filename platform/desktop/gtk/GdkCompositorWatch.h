// The compositing manager as GDK sees it (the owner of _NET_WM_CM_S0).
#pragma once

#include "platform/desktop/CompositorWatch.h"

#include <gdk/gdk.h>

namespace desktop {

// Its address is the signal's user data for as long as it lives, so it can be neither copied nor
// moved.
class GdkCompositorWatch final : public CompositorWatch {
public:
    explicit GdkCompositorWatch(GdkScreen* screen);
    ~GdkCompositorWatch() override;
    GdkCompositorWatch(const GdkCompositorWatch&) = delete;
    GdkCompositorWatch& operator=(const GdkCompositorWatch&) = delete;

    bool isComposited() const override { return gdk_screen_is_composited(screen); }
    void setChangedHandler(std::function<void()> handler) override;

private:
    static void compositedChanged(GdkScreen* screen, gpointer self);

    // Borrowed: no reference is taken, so the screen must outlive this object.
    GdkScreen* screen;
    std::function<void()> changed;
    gulong signalHandler = 0;
};

} // namespace desktop
