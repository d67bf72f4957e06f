// Which picture the desktop shows on each screen, and the pixel size of a picture file.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/desktop/Screen.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace desktop {

class DesktopPictures {
public:
    virtual ~DesktopPictures() = default;
    // Absent when the desktop shows no picture or it cannot be told.
    virtual std::optional<std::filesystem::path> currentPicture(const Screen& screen) const = 0;
    // Absent when the file cannot be read as an image.
    virtual std::optional<core::Size> imageSize(const std::filesystem::path& picture) const = 0;
    // Called when a picture read earlier turns out to have changed (a desktop that answers
    // later than it is asked); the next currentPicture says what it is now.
    virtual void setChangedHandler(std::function<void()> handler) = 0;
};

} // namespace desktop
