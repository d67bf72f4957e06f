// The applications this user runs: processes whose executable lies inside an application
// bundle, found through the process folder (/proc).
#pragma once

#include <filesystem>
#include <string_view>

namespace core {

// True when one of this user's processes runs an executable of a bundle with that
// identifier. processes is the process folder; tests hand in one of their own.
bool isApplicationRunning(std::string_view bundleIdentifier,
                          const std::filesystem::path& processes = "/proc");

} // namespace core
