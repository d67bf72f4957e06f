// The running applications of one bundle identifier: processes of this user whose executable
// lies inside a bundle (Name.app/Contents/bin/program) that carries that identifier.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace core {

struct RunningApplication {
    pid_t processId = 0;
    std::filesystem::path bundleFolder;
};

// In process-id order; procFolder is /proc but for tests. Processes whose executable cannot
// be read (another user's) are not listed.
std::vector<RunningApplication>
runningApplications(const std::string& bundleIdentifier,
                    const std::filesystem::path& procFolder = "/proc");

} // namespace core
