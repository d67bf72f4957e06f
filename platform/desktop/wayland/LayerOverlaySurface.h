// Overlays on a Wayland compositor with a layer shell: one surface per output on the BOTTOM
// layer (under ordinary windows, over the wallpaper's BACKGROUND layer), anchored to all
// four edges so that the compositor sizes it to its output, reserving no space, never taking
// the keyboard.
#pragma once

#include "platform/desktop/gtk/OverlaySurface.h"

namespace desktop {

class LayerOverlaySurface final : public OverlaySurface {
public:
    GtkWidget* makeWindow() override;
    void place(GtkWindow* window, GtkWidget* area, const GdkRectangle& monitorArea) override;
    // Nothing here tells of blanking or fullscreen windows.
    bool hides(const GdkRectangle&) const override { return false; }
    ListenerId addListener(std::function<void()> listener) override {
        return listeners.add(std::move(listener));
    }
    void removeListener(ListenerId listener) override { listeners.remove(listener); }

private:
    core::Listeners listeners;
};

} // namespace desktop
