// Which picture the desktop shows on each screen and how, setting a picture, and the pixel
// size of a picture file.
#pragma once

#include "platform/core/Error.h"
#include "platform/core/Geometry.h"
#include "platform/desktop/Screen.h"
#include "platform/desktop/pictures/DesktopPictureOptions.h"

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>

namespace desktop {

// Some desktops keep one picture for all monitors; setting it on one sets it on every one.
enum class PictureSharing { perScreen, oneForAllScreens };

class DesktopPictures {
public:
    virtual ~DesktopPictures() = default;
    // Absent when the desktop shows no picture or it cannot be told.
    virtual std::optional<std::filesystem::path> currentPicture(const Screen& screen) const = 0;
    // What to set again to bring the screen's present look back, with the options the desktop
    // knows; absent when there is nothing to give back. May save what the screen shows.
    virtual std::optional<DesktopPictureSetting> currentSetting(const Screen& screen) = 0;
    // Options left empty keep what the desktop has.
    virtual std::expected<void, core::Error> setPicture(const Screen& screen,
                                                        const std::filesystem::path& picture,
                                                        const DesktopPictureOptions& options) = 0;
    virtual PictureSharing sharing() const = 0;
    // Absent when the file cannot be read as an image.
    virtual std::optional<core::Size> imageSize(const std::filesystem::path& picture) const = 0;
    // Called when a picture read earlier turns out to have changed (a desktop that answers
    // later than it is asked); the next currentPicture says what it is now.
    virtual void setChangedHandler(std::function<void()> handler) = 0;
};

} // namespace desktop
