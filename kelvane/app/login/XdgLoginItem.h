// Start at login on XDG autostart: an entry "local.kelvane.login.desktop" in the user's
// autostart folder that runs KelvaneLogin from Kelvane's bundle by its absolute path. The
// entry counts as enabled only while it runs this launcher and the desktop's start-up
// settings have not switched it off (Hidden=true, X-GNOME-Autostart-enabled=false). XDG
// autostart has no approval step, so "requires approval" never occurs.
#pragma once

#include "kelvane/app/parts/LoginItemPart.h"

#include <filesystem>

namespace kelvane {

inline constexpr std::string_view loginItemIdentifier = "local.kelvane.login";

class XdgLoginItem final : public LoginItemPart {
public:
    XdgLoginItem(std::filesystem::path autostartFolder, std::filesystem::path launcher);

    LoginItemStatus status() const override;
    std::expected<void, core::Error> registerItem() override;
    std::expected<void, core::Error> unregisterItem() override;

    std::filesystem::path entryFile() const;
    // The entry's text as registering writes it.
    std::expected<std::string, core::Error> entryText() const;

private:
    bool launcherExists() const;

    std::filesystem::path autostart;
    std::filesystem::path launcherProgram;
};

} // namespace kelvane
