// What the control commands and the reopen rule need of the running application and its
// main window; GTK implements it in the product, tests record the calls.
#pragma once

#include "tockwell/native/ControlCommand.h"

namespace tockwell {

// Regular: a normal taskbar window; accessory: no taskbar or pager entry.
enum class ActivationPolicy { regular, accessory };

enum class Visibility { visible, hidden, unknown };

class ShellWindow {
public:
    virtual ~ShellWindow() = default;
    virtual Visibility visibility() const = 0;
    virtual void hide() = 0;
    virtual void restoreIfMinimized() = 0;
    virtual void show() = 0;
    virtual void focus() = 0;
};

class ShellApplication {
public:
    virtual ~ShellApplication() = default;
    virtual void setActivationPolicy(ActivationPolicy policy) = 0;
    // The window labelled "main", or nothing once it has been closed.
    virtual ShellWindow* mainWindow() = 0;
};

// Runs one control command on the main thread.
void apply_control_command(ShellApplication& application, ControlCommand command);

} // namespace tockwell
