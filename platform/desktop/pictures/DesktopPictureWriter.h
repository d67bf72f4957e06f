// Setting a screen's desktop picture on one kind of desktop, and telling what to set again
// to bring the screen's present look back.
#pragma once

#include "platform/core/Error.h"
#include "platform/desktop/Screen.h"
#include "platform/desktop/pictures/DesktopPictureOptions.h"
#include "platform/desktop/pictures/DesktopPictures.h"

#include <expected>
#include <optional>

namespace desktop {

class DesktopPictureWriter {
public:
    virtual ~DesktopPictureWriter() = default;
    // Absent when the desktop shows no picture it could be given again.
    virtual std::optional<DesktopPictureSetting> currentSetting(const Screen& screen) = 0;
    // Options left empty keep what the desktop has.
    virtual std::expected<void, core::Error> setPicture(const Screen& screen,
                                                        const std::filesystem::path& picture,
                                                        const DesktopPictureOptions& options) = 0;
    virtual PictureSharing sharing() const = 0;
};

} // namespace desktop
