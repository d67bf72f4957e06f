// The running applications of one bundle identifier: processes of this user on this display
// whose executable lies inside a bundle (Name.app/Contents/bin/program) that carries that
// identifier.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace core {

struct RunningApplication {
    pid_t processId = 0;
    std::filesystem::path bundleFolder;
};

struct ProcessFilter {
    uid_t user = 0;
    // The DISPLAY a process must have been started with; any when absent.
    std::optional<std::string> display;

    // This process's user and display.
    static ProcessFilter ownSession();
};

// In process-id order; procFolder is /proc but for tests. Processes of other users, of other
// displays (another login's), or whose executable cannot be read are not listed.
std::vector<RunningApplication>
runningApplications(const std::string& bundleIdentifier, const ProcessFilter& filter,
                    const std::filesystem::path& procFolder = "/proc");

} // namespace core
