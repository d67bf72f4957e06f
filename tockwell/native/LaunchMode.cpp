/*
 * Describes the command-line options, derives the launch mode from the arguments and decides by
 * that mode whether a reopen request counts.
 */
#include "tockwell/native/LaunchMode.h"

#include <algorithm>
#include <utility>

namespace tockwell {

core::ProgramDescription tockwellCommandLine(std::string version) {
    return {"Tockwell",
            std::move(version),
            "An alarm clock with weekly alarms, snooze and a night mode.",
            {{"desklet", "Start for Kelvane's alarm desklet, without a taskbar entry"},
             {"kelvane-desklet", "The same as --desklet"}}};
}

LaunchMode launchModeFromArguments(const std::vector<std::string>& arguments) {
    const bool desklet = std::ranges::any_of(arguments, [](const std::string& argument) {
        // The option table above holds these names without dashes, so a renamed option must change
        // in both places.
        return argument == "--kelvane-desklet" || argument == "--desklet";
    });
    return desklet ? LaunchMode::desklet : LaunchMode::normal;
}

} // namespace tockwell

namespace tockwell {

bool reopenActivates(LaunchMode mode, double secondsSinceStart) {
    // Strictly more than two seconds: 2.0 gives false and 2.5 true for a desklet launch.
    return mode == LaunchMode::desklet && secondsSinceStart > 2.0;
}

} // namespace tockwell
