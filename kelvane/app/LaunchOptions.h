// What Kelvane's command line asks for.
#pragma once

#include "platform/core/CommandLine.h"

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

// Kelvane's options, its summary and its version, for checking a command line before the
// program starts (core::answerCommandLine).
core::ProgramDescription kelvaneCommandLine(std::string version);

// "--kelvane-login": started by the login launcher; "--shower": a shower on every screen at
// once; "--apply-wallpaper" and "--restore-wallpaper": the settings' wallpaper buttons. Other
// arguments are ignored: a command line reaches this only once it was checked.
LaunchOptions parseLaunchOptions(std::span<const std::string> arguments);

} // namespace kelvane
