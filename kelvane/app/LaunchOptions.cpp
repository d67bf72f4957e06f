/*
 * Holds both sides of the command line: the table of options it is checked against and the
 * translation of checked arguments into LaunchOptions. A new option needs an entry in each,
 * written without dashes in the table and with "--" in the parser.
 */
#include "kelvane/app/LaunchOptions.h"

#include <utility>

namespace kelvane {

core::ProgramDescription kelvaneCommandLine(std::string version) {
    return {"Kelvane",
            std::move(version),
            "Winter weather on your desktop, from a snowflake in the tray.",
            {{"shower", "Let it snow on every screen at once"},
             {"kelvane-login", "Start as the login launcher does, without the settings window"},
             {"apply-wallpaper", "Put Kelvane's own wallpaper on every screen"},
             {"restore-wallpaper", "Put back the desktop pictures Kelvane's wallpaper replaced"}}};
}

// The three fields are independent, so "--shower --apply-wallpaper" sets two of them. Within one
// field the last argument wins: "--apply-wallpaper --restore-wallpaper" ends as restore.
LaunchOptions parseLaunchOptions(std::span<const std::string> arguments) {
    LaunchOptions options;
    for (const std::string& argument : arguments) {
        if (argument == "--kelvane-login") {
            options.kind = LaunchKind::byLoginLauncher;
        } else if (argument == "--shower") {
            options.shower = StartShower::atOnce;
        } else if (argument == "--apply-wallpaper") {
            options.wallpaper = WallpaperRequest::apply;
        } else if (argument == "--restore-wallpaper") {
            options.wallpaper = WallpaperRequest::restore;
        }
    }
    return options;
}

} // namespace kelvane
