// What the login launcher needs of the desktop: whether an application runs, starting one,
// how that start goes, and time passing on the main loop.
#pragma once

#include "platform/core/Bundle.h"
#include "platform/core/Error.h"

#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::login {

enum class LaunchState { pending, completed, failed };

struct LaunchProgress {
    LaunchState state = LaunchState::pending;
    std::string error; // why it failed
    // The program's own exit status when it ended before it had started, else 0.
    int exitStatus = 0;
};

class LaunchWorkspace {
public:
    virtual ~LaunchWorkspace() = default;
    virtual bool isRunning(std::string_view bundleIdentifier) = 0;
    // Starts the bundle's executable detached, in the background.
    virtual std::expected<void, core::Error> open(const core::Bundle& application,
                                                  const std::vector<std::string>& arguments) = 0;
    // How the start that open began is going.
    virtual LaunchProgress progress() = 0;
    // Runs the main loop for that long, so that the start's own work can happen.
    virtual void runFor(double seconds) = 0;
    // A steady clock, in seconds.
    virtual double secondsNow() = 0;
};

} // namespace kelvane::login
