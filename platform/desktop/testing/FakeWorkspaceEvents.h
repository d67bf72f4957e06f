// Workspace notices that a test fires by hand.
#pragma once

#include "platform/desktop/WorkspaceEvents.h"

namespace desktop::testing {

// Keeps the handlers it is given and calls one, synchronously, when a test asks for that notice.
// Setting handlers again replaces the whole earlier set, and a notice whose handler is empty does
// nothing.
class FakeWorkspaceEvents final : public WorkspaceEvents {
public:
    void setHandlers(WorkspaceHandlers newHandlers) override { handlers = std::move(newHandlers); }

    void resume() { fire(handlers.resumed); }
    void changeDay() { fire(handlers.dayChanged); }
    void switchWorkspace() { fire(handlers.workspaceChanged); }
    void activate() { fire(handlers.activated); }

private:
    static void fire(const std::function<void()>& handler) {
        if (handler) {
            handler();
        }
    }

    WorkspaceHandlers handlers;
};

} // namespace desktop::testing
