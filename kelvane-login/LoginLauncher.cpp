/*
 * Starts the Kelvane bundle that encloses the launcher and polls until the start completes, fails
 * or runs out of time. The checks go from running instance to bundle identity to launch, and each
 * early way out returns 0; a non-zero status can come only from the started program, through
 * waitForStart.
 */
#include "kelvane-login/LoginLauncher.h"

#include "platform/core/Log.h"

namespace kelvane::login {
namespace {

// …/Kelvane.app/Contents/Library/LoginItems/KelvaneLogin.app becomes …/Kelvane.app.
std::filesystem::path kelvaneBundleFolder(const std::filesystem::path& launcherBundle) {
    std::filesystem::path folder = launcherBundle;
    // Four steps up: LoginItems, Library, Contents, Kelvane.app. A trailing slash on the path
    // would use up one of them.
    for (int level = 0; level < 4; ++level) {
        folder = folder.parent_path();
    }
    return folder;
}

void logLaunchFailure(const std::string& reason) {
    core::logError("Kelvane login launch: " + reason);
}

// Kelvane's own status when it gave up before it had started (no display, say), so that the
// session sees the failure too.
int waitForStart(LaunchWorkspace& workspace) {
    const double start = workspace.secondsNow();
    while (workspace.secondsNow() - start < launchWaitSeconds) {
        const LaunchProgress progress = workspace.progress();
        if (progress.state == LaunchState::completed) {
            return 0;
        }
        if (progress.state == LaunchState::failed) {
            logLaunchFailure(progress.error);
            return progress.exitStatus;
        }
        workspace.runFor(runLoopSliceSeconds);
    }
    // Running out of time counts as success: the program was spawned and may still be starting.
    return 0;
}

} // namespace

int LoginLauncher::main(LaunchWorkspace& workspace, const std::filesystem::path& launcherBundle) {
    if (workspace.isRunning(kelvaneIdentifier)) {
        return 0;
    }
    const auto kelvane = core::Bundle::open(kelvaneBundleFolder(launcherBundle));
    if (!kelvane || kelvane->identifier() != kelvaneIdentifier) {
        core::logWarning(launcherBundle.string() + " does not lie inside Kelvane's bundle.");
        return 0;
    }
    if (const auto opened = workspace.open(*kelvane, {"--kelvane-login"}); !opened) {
        logLaunchFailure(opened.error().message);
        return 0;
    }
    return waitForStart(workspace);
}

} // namespace kelvane::login
