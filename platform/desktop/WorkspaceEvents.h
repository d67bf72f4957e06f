// Notices from the desktop session that the application reacts to.
#pragma once

#include <functional>

namespace desktop {

struct WorkspaceHandlers {
    // The machine woke from suspend.
    std::function<void()> resumed;
    // The local calendar day changed.
    std::function<void()> dayChanged;
    // The user switched to another workspace.
    std::function<void()> workspaceChanged;
    // One of this program's windows became the active one.
    std::function<void()> activated;
};

class WorkspaceEvents {
public:
    virtual ~WorkspaceEvents() = default;
    virtual void setHandlers(WorkspaceHandlers handlers) = 0;
};

} // namespace desktop
