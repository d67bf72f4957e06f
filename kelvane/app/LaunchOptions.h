// What Kelvane's command line asks for.
#pragma once

#include <span>
#include <string>

namespace kelvane {

enum class LaunchKind { byUser, byLoginLauncher };
enum class StartShower { no, atOnce };
enum class WallpaperRequest { none, apply, restore };

struct LaunchOptions {
    LaunchKind kind = LaunchKind::byUser;
    StartShower shower = StartShower::no;
    WallpaperRequest wallpaper = WallpaperRequest::none;

    friend bool operator==(const LaunchOptions&, const LaunchOptions&) = default;
};

// "--kelvane-login": started by the login launcher; "--shower": a shower on every screen at
// once; "--apply-wallpaper" and "--restore-wallpaper": the settings' wallpaper buttons. Other
// arguments are ignored (the session may pass its own).
LaunchOptions parseLaunchOptions(std::span<const std::string> arguments);

} // namespace kelvane
