// Reads the desktop picture from whichever desktop runs: GNOME-family GSettings, Xfce's
// xfconf, or our own record on plain X11.
#pragma once

#include "platform/core/Paths.h"
#include "platform/desktop/DesktopPictureRecord.h"
#include "platform/desktop/DesktopPictures.h"

#include <string_view>

namespace desktop {

enum class DesktopFamily { gnome, xfce, plainX11 };

// From $XDG_CURRENT_DESKTOP, a colon-separated list such as "ubuntu:GNOME".
DesktopFamily desktopFamily(std::string_view currentDesktop);

class DesktopPictureReader final : public DesktopPictures {
public:
    DesktopPictureReader(DesktopFamily family, DesktopPictureRecord record);

    std::optional<std::filesystem::path> currentPicture(const Screen& screen) const override;
    std::optional<core::Size> imageSize(const std::filesystem::path& picture) const override;

private:
    std::optional<std::filesystem::path> gnomePicture() const;
    std::optional<std::filesystem::path> xfcePicture(const Screen& screen) const;

    DesktopFamily family;
    DesktopPictureRecord record;
};

} // namespace desktop
