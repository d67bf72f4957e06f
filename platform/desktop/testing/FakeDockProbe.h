// Docks that a test places, moves and removes, telling the listener each time.
#pragma once

#include "platform/desktop/DockProbe.h"

namespace desktop::testing {

class FakeDockProbe final : public DockProbe {
public:
    DockAccess access() const override { return dockAccess; }
    std::vector<DockWindow> docks() const override {
        ++reads;
        return current;
    }
    void setChangedHandler(std::function<void()> handler) override { changed = std::move(handler); }

    void setDocks(std::vector<DockWindow> docks) {
        current = std::move(docks);
        if (changed) {
            changed();
        }
    }

    DockAccess dockAccess = DockAccess::measurable;
    // How often the docks were read: each read is one measurement.
    mutable int reads = 0;

private:
    std::vector<DockWindow> current;
    std::function<void()> changed;
};

} // namespace desktop::testing
