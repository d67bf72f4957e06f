#include "kelvane/app/LaunchOptions.h"

namespace kelvane {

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
