// Overlays on a Wayland compositor with a layer shell: one surface per output on the BOTTOM
// layer (under ordinary windows, over the wallpaper's BACKGROUND layer), anchored to all
// four edges so that the compositor sizes it to its output, reserving no space, never taking
// the keyboard; hidden by other programs' fullscreen windows where the compositor tells of
// them.
#pragma once

#include "platform/desktop/gtk/OverlaySurface.h"
#include "platform/desktop/wayland/FullscreenOutputs.h"

namespace desktop {

class LayerOverlaySurface final : public OverlaySurface {
public:
    explicit LayerOverlaySurface(GdkDisplay* gdkDisplay)
        : display(gdkDisplay), fullscreen(gdkDisplay) {}
    GtkWidget* makeWindow() override;
    void place(GtkWindow* window, GtkWidget* area, const GdkRectangle& monitorArea) override;
    // Nothing here tells of blanking.
    bool hides(const GdkRectangle& monitorArea) const override;
    // The layer shell keeps every surface of the BOTTOM layer below ordinary windows.
    void keepInLayer(GtkWidget*, DesktopLayerHandlers) override {}
    void forget(GtkWidget*) override {}
    ListenerId addListener(std::function<void()> listener) override {
        return fullscreen.addListener(std::move(listener));
    }
    void removeListener(ListenerId listener) override { fullscreen.removeListener(listener); }

private:
    GdkDisplay* display;
    FullscreenOutputs fullscreen;
};

} // namespace desktop
