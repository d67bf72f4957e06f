// KelvaneLogin's one job: at login, start Kelvane in the background with "--kelvane-login"
// unless it already runs, wait a little for the start, and exit.
#pragma once

#include "kelvane-login/LaunchWorkspace.h"

#include <filesystem>

namespace kelvane::login {

inline constexpr std::string_view kelvaneIdentifier = "local.kelvane.app";
inline constexpr double launchWaitSeconds = 10.0;
inline constexpr double runLoopSliceSeconds = 0.05;

class LoginLauncher {
public:
    // launcherBundle is KelvaneLogin's own bundle, inside Kelvane's login-items folder.
    // Answers the exit status: 0, whatever happened.
    static int main(LaunchWorkspace& workspace, const std::filesystem::path& launcherBundle);
};

} // namespace kelvane::login
