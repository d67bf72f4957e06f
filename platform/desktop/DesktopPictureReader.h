// Reads the desktop picture from whichever desktop runs: GNOME-family GSettings, Xfce's
// xfconf, or our own record on plain X11.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/desktop/DesktopPictureRecord.h"
#include "platform/desktop/Screen.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace desktop {

enum class DesktopFamily { gnome, xfce, plainX11 };

// From $XDG_CURRENT_DESKTOP, a colon-separated list such as "ubuntu:GNOME".
DesktopFamily desktopFamily(std::string_view currentDesktop);

class DesktopPictureReader final {
public:
    DesktopPictureReader(DesktopFamily family, DesktopPictureRecord record);

    std::optional<std::filesystem::path> currentPicture(const Screen& screen) const;
    std::optional<core::Size> imageSize(const std::filesystem::path& picture) const;

private:
    DesktopFamily family;
    DesktopPictureRecord record;
};

} // namespace desktop
