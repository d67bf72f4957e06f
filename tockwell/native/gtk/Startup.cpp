/*
 * Takes one launch from its arguments to its exit status. It works out the control socket paths,
 * then tries for the instance lock. If another process holds that lock, this launch's command goes
 * to it over the sockets and run returns 0. Otherwise run binds the same paths and gives the
 * listeners to a TockwellShell, whose event loop supplies the status.
 */
#include "tockwell/native/gtk/Startup.h"

#include "platform/core/Log.h"
#include "tockwell/native/HandOver.h"
#include "tockwell/native/InstanceLock.h"
#include "tockwell/native/gtk/TockwellShell.h"

#include <optional>

namespace tockwell {

int run(const std::vector<std::string>& arguments) {
    core::setLogProgramName(productName);
    const LaunchMode mode = launchModeFromArguments(arguments);
    core::Paths paths = core::Paths::fromProcessEnvironment();
    std::vector<std::filesystem::path> socketPaths;
    if (auto temporary = paths.perUserTemporaryDirectory()) {
        const auto fixed = control_socket_paths(*temporary);
        socketPaths.assign(fixed.begin(), fixed.end());
    } else {
        core::logWarning("no control sockets: " + temporary.error().message);
    }

    // Declared before the shell and outside the if, so the lock is held until the shell has been
    // destroyed.
    std::optional<InstanceLock> lock;
    if (core::processEnvironment()("HOME")) {
        lock = InstanceLock::acquire(paths.applicationSupport(bundleIdentifier));
        if (lock->state() == LockState::heldElsewhere) {
            // Nobody answering means the other instance is going away; end quietly anyway.
            handOver(socketPaths, handOverCommand(mode));
            return 0;
        }
    }

    auto listeners = bindControlListeners(socketPaths);
    TockwellShell shell(mode, std::move(paths));
    const std::string programName = arguments.empty() ? productName : arguments.front();
    return shell.run(programName, std::move(listeners));
}

} // namespace tockwell
