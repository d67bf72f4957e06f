/*
 * Turns a control command into window calls: toggle hides a window reported as visible, and every
 * other case, including toggle on a hidden or unknown one, brings it to the front.
 */
#include "tockwell/native/ShellApplication.h"

namespace tockwell {

void apply_control_command(ShellApplication& application, ControlCommand command) {
    // Done before the window lookup, so the policy changes even when no main window exists.
    if (command == ControlCommand::activate) {
        application.setActivationPolicy(ActivationPolicy::regular);
    }
    ShellWindow* window = application.mainWindow();
    if (window == nullptr) {
        return;
    }
    if (command == ControlCommand::toggle && window->visibility() == Visibility::visible) {
        window->hide();
        return;
    }
    window->restoreIfMinimized();
    window->show();
    window->focus();
}

} // namespace tockwell
