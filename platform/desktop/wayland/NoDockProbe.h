// Docks on Wayland: a compositor shows no program the windows of another, so no dock or panel
// can be measured, and none ever changes.
#pragma once

#include "platform/desktop/DockProbe.h"

namespace desktop {

class NoDockProbe final : public DockProbe {
public:
    DockAccess access() const override { return DockAccess::impossible; }
    std::vector<DockWindow> docks() const override { return {}; }
    void setChangedHandler(std::function<void()>) override {}
};

} // namespace desktop
