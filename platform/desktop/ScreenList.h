// The current monitors, primary first, and a notice whenever they change.
#pragma once

#include "platform/desktop/Screen.h"

#include <functional>
#include <vector>

namespace desktop {

class ScreenList {
public:
    virtual ~ScreenList() = default;
    virtual std::vector<Screen> screens() const = 0;
    // Called once per burst of changes (plug, unplug, resize, rearrange).
    virtual void setChangedHandler(std::function<void()> handler) = 0;
};

} // namespace desktop
