// Plain X11, where no desktop program keeps a picture: Kelvane paints every monitor's picture
// into one root pixmap, publishes it as _XROOTPMAP_ID and ESETROOT_PMAP_ID the way
// desktop-setting programs do (the pixmap outlives Kelvane; the one it replaces is freed),
// and keeps its own record of what each monitor shows. The record holds only while the
// published pixmap is still Kelvane's (named in _KELVANE_BACKGROUND_PIXMAP too): another
// program may have set a background since.
#pragma once

#include "platform/desktop/pictures/DesktopPictureRecord.h"
#include "platform/desktop/pictures/DesktopPictureWriter.h"

#include <gdk/gdk.h>

namespace desktop {

class RootPixmapBackground final : public DesktopPictureWriter {
public:
    RootPixmapBackground(GdkDisplay* display, DesktopPictureRecord record);

    // The recorded picture while Kelvane's pixmap is published; a monitor that another
    // program painted has its pixels saved beside the record, to be shown unscaled when they
    // are given back; with no background published at all, nothingPublished().
    std::optional<DesktopPictureSetting> currentSetting(const Screen& screen) override;
    // The other monitors keep what the root pixmap showed; options left empty keep the
    // recorded ones. Setting nothingPublished() takes Kelvane's picture off the monitor, and
    // once no monitor has one, its pixmap and properties off the root window.
    std::expected<void, core::Error> setPicture(const Screen& screen,
                                                const std::filesystem::path& picture,
                                                const DesktopPictureOptions& options) override;
    PictureSharing sharing() const override { return PictureSharing::perScreen; }

    // Stands for "no program had published a background" where a picture is recorded.
    std::filesystem::path nothingPublished() const;

private:
    std::expected<std::filesystem::path, core::Error> saveMonitorPixels(const Screen& screen);
    std::expected<void, core::Error> takePictureOff(const Screen& screen);
    std::expected<void, core::Error> paint(const Screen& screen, GdkPixbuf* picture,
                                           const DesktopPictureOptions& options);

    GdkDisplay* display;
    DesktopPictureRecord record;
};

// Whether the root window shows the pixmap Kelvane published last (and not one another
// program set since).
bool ownBackgroundPublished(GdkDisplay* display);

} // namespace desktop
