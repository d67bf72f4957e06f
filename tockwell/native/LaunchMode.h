// How this process was started: by the user, or by Kelvane's alarm desklet.
#pragma once

#include "platform/core/CommandLine.h"

#include <string>
#include <vector>

namespace tockwell {

enum class LaunchMode { normal, desklet };

// Tockwell's options, its summary and its version, for checking a command line before the
// program starts (core::answerCommandLine).
core::ProgramDescription tockwellCommandLine(std::string version);

// A desklet launch when any argument is exactly "--kelvane-desklet" or "--desklet"; every
// other argument is ignored.
LaunchMode launchModeFromArguments(const std::vector<std::string>& arguments);

} // namespace tockwell

namespace tockwell {

// A reopen request turns a desklet launch into a regular application only after the first
// two seconds, so that the launch's own activation does not count as a reopen.
bool reopenActivates(LaunchMode mode, double secondsSinceStart);

} // namespace tockwell
