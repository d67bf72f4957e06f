// A dock part that notes what App asks of it and reports the state a test sets.
#pragma once

#include "kelvane/app/parts/DockPart.h"

#include <vector>

namespace kelvane::testing {

class FakeDockPart final : public DockPart {
public:
    void attach(DockHost* dockHost) override { host = dockHost; }
    void refreshGeometry() override {
        ++geometryRefreshes;
        if (host) {
            host->showDockState(state);
        }
    }
    void startTracking() override { tracking = true; }
    void stopTracking() override { tracking = false; }
    void refreshSnowWindow(const KelvaneScene& scene) override { refreshed.push_back(&scene); }
    void removeSnowWindow(const KelvaneScene& scene) override { removed.push_back(&scene); }
    void requestAccess() override { ++accessRequests; }

    DockHost* host = nullptr;
    DockState state;
    int geometryRefreshes = 0;
    int accessRequests = 0;
    bool tracking = false;
    std::vector<const KelvaneScene*> refreshed;
    std::vector<const KelvaneScene*> removed;
};

} // namespace kelvane::testing
