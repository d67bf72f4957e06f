#include "kelvane/app/LaunchOptions.h"

#include <utility>

namespace kelvane {

core::ProgramDescription kelvaneCommandLine(std::string version) {
    return {"Kelvane",
            std::move(version),
            "Winter weather on your desktop, from a snowflake in the tray.",
            {{"shower", "Let it snow on every screen at once"},
             {"kelvane-login", "Start as the login launcher does, without the settings window"}}};
}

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
