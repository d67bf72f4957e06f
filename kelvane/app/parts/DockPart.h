// The snow on the dock: where the dock is, tracking it while weather runs, and one snow
// window per scene that shows the snow lying on it.
#pragma once

#include "kelvane/scene/KelvaneScene.h"

namespace kelvane {

class DockPart {
public:
    virtual ~DockPart() = default;
    // Measures the dock again and hands every scene its surface.
    virtual void refreshGeometry() = 0;
    // Keeps measuring while weather is active or snow lies on the dock.
    virtual void startTracking() = 0;
    virtual void stopTracking() = 0;
    // After each step of a scene: its snow window follows what lies on the dock.
    virtual void refreshSnowWindow(const KelvaneScene& scene) = 0;
    // The scene's screen is gone.
    virtual void removeSnowWindow(const KelvaneScene& scene) = 0;
};

// A build or desktop without dock snow.
class NoDock final : public DockPart {
public:
    void refreshGeometry() override {}
    void startTracking() override {}
    void stopTracking() override {}
    void refreshSnowWindow(const KelvaneScene&) override {}
    void removeSnowWindow(const KelvaneScene&) override {}
};

} // namespace kelvane
