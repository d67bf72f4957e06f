// The status item's menu as data: the weather commands, the desklet submenu, the screen
// saver, about and quit, titled in the current language.
#pragma once

#include "platform/core/MenuModel.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

// The actions of the status menu, dispatched by the application.
namespace statusAction {
inline constexpr std::string_view showSettings = "showSettings";
inline constexpr std::string_view requestDockAccess = "requestDockAccess";
inline constexpr std::string_view toggleAutomatic = "toggleAutomatic";
inline constexpr std::string_view snowNow = "snowNow";
inline constexpr std::string_view cloudsNow = "cloudsNow";
inline constexpr std::string_view toggleWeather = "toggleWeather";
inline constexpr std::string_view showPreview = "showPreview";
inline constexpr std::string_view openSaverSettings = "openSaverSettings";
inline constexpr std::string_view showLicense = "showLicense";
inline constexpr std::string_view quit = "quit";
} // namespace statusAction

struct StatusMenuContent {
    // The title of the "toggle" shortcut (such as "⌃⌥⇧W"), absent while it is switched off.
    std::optional<std::string> toggleShortcutTitle;
    // The desklet submenu, built by the desklet manager.
    core::Menu deskletMenu;
    // The Dock-permission item is hidden while the Dock can be measured.
    core::Visibility dockPermission = core::Visibility::hidden;
    // The automatic mode, shown as the check mark of its toggle.
    core::CheckMark automaticWeather = core::CheckMark::off;
};

core::Menu buildStatusMenu(const StatusMenuContent& content);

// For the status line when the desktop has no tray that could show the status item.
std::string trayMissingNotice();

} // namespace kelvane
