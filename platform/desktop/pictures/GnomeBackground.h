// GNOME-family desktops: one picture for every monitor, in GSettings'
// org.gnome.desktop.background ("picture-uri", "picture-uri-dark" where the schema has it,
// "picture-options", "primary-color").
#pragma once

#include "platform/desktop/pictures/DesktopPictureWriter.h"

namespace desktop {

class GnomeBackground final : public DesktopPictureWriter {
public:
    std::optional<DesktopPictureSetting> currentSetting(const Screen& screen) override;
    std::expected<void, core::Error> setPicture(const Screen& screen,
                                                const std::filesystem::path& picture,
                                                const DesktopPictureOptions& options) override;
    PictureSharing sharing() const override { return PictureSharing::oneForAllScreens; }
};

// The picture GNOME shows: the dark one while the dark style is chosen and one is set.
std::optional<std::filesystem::path> gnomeCurrentPicture();

} // namespace desktop
