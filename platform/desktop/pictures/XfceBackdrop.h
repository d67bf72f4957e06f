// Xfce: a picture per monitor and workspace in xfconf
// (/backdrop/screen0/monitor<connector>/workspace<n>/last-image, image-style, rgba1).
#pragma once

#include "platform/desktop/pictures/DesktopPictureWriter.h"

namespace desktop {

class XfceBackdrop final : public DesktopPictureWriter {
public:
    // What workspace 0 of the monitor shows, as Xfce's own reading does.
    std::optional<DesktopPictureSetting> currentSetting(const Screen& screen) override;
    // Every workspace the monitor has a backdrop for gets the picture, workspace 0 at least.
    std::expected<void, core::Error> setPicture(const Screen& screen,
                                                const std::filesystem::path& picture,
                                                const DesktopPictureOptions& options) override;
    PictureSharing sharing() const override { return PictureSharing::perScreen; }
};

// The picture workspace 0 of the monitor shows.
std::optional<std::filesystem::path> xfceCurrentPicture(const Screen& screen);

} // namespace desktop
