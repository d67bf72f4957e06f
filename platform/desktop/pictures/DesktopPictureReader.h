// Reads the desktop picture from whichever desktop runs: GNOME-family GSettings, Xfce's
// xfconf (over D-Bus, never waiting for it), or our own record on plain X11.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/desktop/Screen.h"
#include "platform/desktop/pictures/DesktopPictureRecord.h"
#include "platform/desktop/pictures/XfconfPictures.h"

#include <filesystem>
#include <functional>
#include <memory>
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
    // Xfce's pictures arrive later than they are asked for.
    void setChangedHandler(std::function<void()> handler);

private:
    DesktopFamily family;
    DesktopPictureRecord record;
    std::unique_ptr<XfconfPictures> xfconf; // only on Xfce
};

} // namespace desktop
