// The applications this user runs: processes whose executable lies inside an application
// bundle (Name.app/Contents/bin/program) with a given identifier, found through the process
// folder (/proc), on any display or on this one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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

// True when one of this user's processes, on any display, runs an executable of a bundle with
// that identifier.
bool isApplicationRunning(std::string_view bundleIdentifier,
                          const std::filesystem::path& processes = "/proc");

} // namespace core
