// The snow on the dock: where the dock is, tracking it while weather runs, and one snow
// window per scene that shows the snow lying on it.
#pragma once

#include "kelvane/app/Overlay.h"
#include "kelvane/scene/KelvaneScene.h"
#include "platform/core/MenuModel.h"

#include <string>
#include <vector>

namespace kelvane {

enum class DockStatusTone { secondary, warning };

// What the user is told after each measurement of the dock.
struct DockState {
    // The dock line of the settings window and its colour.
    std::string statusText;
    DockStatusTone tone = DockStatusTone::secondary;
    // The commands that ask for access to the docks, in the status menu and the settings.
    core::Visibility accessControls = core::Visibility::hidden;
    // The status item's tool tip.
    std::string toolTip = "Kelvane";

    friend bool operator==(const DockState&, const DockState&) = default;
};

// What the dock part works on: the overlays, one per screen, whose scenes get the dock and
// whose windows it orders in and out, and where it reports what it measured.
class DockHost {
public:
    virtual ~DockHost() = default;
    virtual std::vector<Overlay>& dockOverlays() = 0;
    virtual void showDockState(const DockState& state) = 0;
};

class DockPart {
public:
    virtual ~DockPart() = default;
    // App hands itself in when it is made and null when it goes.
    virtual void attach(DockHost* host) = 0;
    // Measures the dock again and hands every scene its surface.
    virtual void refreshGeometry() = 0;
    // Keeps measuring while weather is active or snow lies on the dock.
    virtual void startTracking() = 0;
    // The weather was cleared: no more measuring, every snow window leaves the screen.
    virtual void stopTracking() = 0;
    // After each step of a scene: its snow window follows what lies on the dock.
    virtual void refreshSnowWindow(const KelvaneScene& scene) = 0;
    // The scene's screen is gone.
    virtual void removeSnowWindow(const KelvaneScene& scene) = 0;
    // The access command of the status menu and the settings window.
    virtual void requestAccess() = 0;
};

// A build or desktop without dock snow.
class NoDock final : public DockPart {
public:
    void attach(DockHost*) override {}
    void refreshGeometry() override {}
    void startTracking() override {}
    void stopTracking() override {}
    void refreshSnowWindow(const KelvaneScene&) override {}
    void removeSnowWindow(const KelvaneScene&) override {}
    void requestAccess() override {}
};

} // namespace kelvane
