#include "kelvane/app/LaunchOptions.h"

namespace kelvane {

LaunchOptions parseLaunchOptions(std::span<const std::string> arguments) {
    LaunchOptions options;
    for (const std::string& argument : arguments) {
        if (argument == "--kelvane-login") {
            options.kind = LaunchKind::byLoginLauncher;
        } else if (argument == "--shower") {
            options.shower = StartShower::atOnce;
        }
    }
    return options;
}

} // namespace kelvane
