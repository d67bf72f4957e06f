#include "tockwell/native/LaunchMode.h"

#include <algorithm>

namespace tockwell {

LaunchMode launchModeFromArguments(const std::vector<std::string>& arguments) {
    const bool desklet = std::ranges::any_of(arguments, [](const std::string& argument) {
        return argument == "--kelvane-desklet" || argument == "--desklet";
    });
    return desklet ? LaunchMode::desklet : LaunchMode::normal;
}

} // namespace tockwell

namespace tockwell {

bool reopenActivates(LaunchMode mode, double secondsSinceStart) {
    return mode == LaunchMode::desklet && secondsSinceStart > 2.0;
}

} // namespace tockwell
