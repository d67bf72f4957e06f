// An in-memory monitor list for tests: plug and unplug screens, then tell the listener.
#pragma once

#include "platform/desktop/ScreenList.h"

#include <algorithm>
#include <optional>
#include <string>

namespace desktop::testing {

class FakeScreenList final : public ScreenList {
public:
    std::vector<Screen> screens() const override { return current; }
    void setChangedHandler(std::function<void()> handler) override { changed = std::move(handler); }

    void setScreens(std::vector<Screen> screens) {
        current = std::move(screens);
        notify();
    }
    void plug(Screen screen) {
        current.push_back(std::move(screen));
        notify();
    }
    void unplug(const std::string& displayKey) {
        std::erase_if(current,
                      [&](const Screen& screen) { return screen.displayKey == displayKey; });
        notify();
    }

private:
    void notify() {
        if (changed) {
            changed();
        }
    }

    std::vector<Screen> current;
    std::function<void()> changed;
};

// A screen with a frame and a key, the connector doubling as the legacy key and the name;
// nothing of it is reserved by panels unless a visible frame is given.
inline Screen makeScreen(const std::string& key, core::Rect frame,
                         std::optional<core::Rect> visibleFrame = std::nullopt) {
    Screen screen;
    screen.frame = frame;
    screen.displayKey = key;
    screen.legacyKey = key;
    screen.visibleFrame = visibleFrame.value_or(frame);
    screen.name = key;
    return screen;
}

} // namespace desktop::testing
