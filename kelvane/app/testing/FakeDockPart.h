// A dock part that notes what App asks of it.
#pragma once

#include "kelvane/app/parts/DockPart.h"

#include <vector>

namespace kelvane::testing {

class FakeDockPart final : public DockPart {
public:
    void refreshGeometry() override { ++geometryRefreshes; }
    void startTracking() override { tracking = true; }
    void stopTracking() override { tracking = false; }
    void refreshSnowWindow(const KelvaneScene& scene) override { refreshed.push_back(&scene); }
    void removeSnowWindow(const KelvaneScene& scene) override { removed.push_back(&scene); }

    int geometryRefreshes = 0;
    bool tracking = false;
    std::vector<const KelvaneScene*> refreshed;
    std::vector<const KelvaneScene*> removed;
};

} // namespace kelvane::testing
