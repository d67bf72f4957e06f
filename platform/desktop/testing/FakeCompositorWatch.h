// A compositing manager that a test starts and stops.
#pragma once

#include "platform/desktop/CompositorWatch.h"

namespace desktop::testing {

// Starts out composited. Both switches store the new state before calling the handler, so a
// handler that asks sees the current value; it is called even when the state stays the same.
class FakeCompositorWatch final : public CompositorWatch {
public:
    bool isComposited() const override { return composited; }
    void setChangedHandler(std::function<void()> handler) override { changed = std::move(handler); }

    void start() { change(true); }
    void stop() { change(false); }

private:
    void change(bool running) {
        composited = running;
        if (changed) {
            changed();
        }
    }

    bool composited = true;
    std::function<void()> changed;
};

} // namespace desktop::testing
