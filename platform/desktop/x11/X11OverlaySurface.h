// Overlays on X11: ARGB, undecorated, sticky windows in the desktop layer (kept above other
// programs' desktop windows), skipped by taskbar and pager, one pixel shorter than their
// monitor; hidden by the X screen saver's blanking and by fullscreen windows.
#pragma once

#include "platform/desktop/gtk/OverlaySurface.h"
#include "platform/desktop/x11/DesktopLayerStacking.h"
#include "platform/desktop/x11/FullscreenWatch.h"
#include "platform/desktop/x11/ScreenBlanking.h"

namespace desktop {

class X11OverlaySurface final : public OverlaySurface {
public:
    explicit X11OverlaySurface(GdkDisplay* display);
    ~X11OverlaySurface() override;
    X11OverlaySurface(const X11OverlaySurface&) = delete;
    X11OverlaySurface& operator=(const X11OverlaySurface&) = delete;

    GtkWidget* makeWindow() override;
    void place(GtkWindow* window, GtkWidget* area, const GdkRectangle& monitorArea) override;
    bool hides(const GdkRectangle& monitorArea) const override;
    void keepInLayer(GtkWidget* window, DesktopLayerHandlers handlers) override;
    void forget(GtkWidget* window) override;
    ListenerId addListener(std::function<void()> listener) override;
    void removeListener(ListenerId listener) override;

private:
    ScreenBlanking blanking;
    FullscreenWatch fullscreen;
    DesktopLayerStacking stacking;
    ScreenBlanking::ListenerId blankingListener = 0;
    FullscreenWatch::ListenerId fullscreenListener = 0;
    core::Listeners listeners;
};

} // namespace desktop
