// Plain X11, where no desktop program keeps a picture: Kelvane paints every monitor's picture
// into one root pixmap, publishes it as _XROOTPMAP_ID and ESETROOT_PMAP_ID the way
// desktop-setting programs do (the pixmap outlives Kelvane; the one it replaces is freed),
// and keeps its own record of what each monitor shows.
#pragma once

#include "platform/desktop/pictures/DesktopPictureRecord.h"
#include "platform/desktop/pictures/DesktopPictureWriter.h"

#include <gdk/gdk.h>

namespace desktop {

class RootPixmapBackground final : public DesktopPictureWriter {
public:
    RootPixmapBackground(GdkDisplay* display, DesktopPictureRecord record);

    // The recorded picture; a monitor that another program painted has its pixels saved
    // beside the record, to be shown unscaled when they are given back.
    std::optional<DesktopPictureSetting> currentSetting(const Screen& screen) override;
    // The other monitors keep what the root pixmap showed; options left empty keep the
    // recorded ones.
    std::expected<void, core::Error> setPicture(const Screen& screen,
                                                const std::filesystem::path& picture,
                                                const DesktopPictureOptions& options) override;
    PictureSharing sharing() const override { return PictureSharing::perScreen; }

private:
    std::expected<std::filesystem::path, core::Error> saveMonitorPixels(const Screen& screen);

    GdkDisplay* display;
    DesktopPictureRecord record;
};

} // namespace desktop
