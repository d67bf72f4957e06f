// Our own record of which picture each monitor shows and how, for desktops that keep none
// (plain X11, where the program paints the root window itself). A JSON object: display key →
// {"picture": path, "options": the options record}, or → path alone (no options known); a
// path that is not UTF-8 text is kept as an escaped file URI.
#pragma once

#include "platform/core/Error.h"
#include "platform/desktop/Screen.h"
#include "platform/desktop/pictures/DesktopPictureOptions.h"

#include <expected>
#include <filesystem>
#include <optional>

namespace desktop {

class DesktopPictureRecord {
public:
    explicit DesktopPictureRecord(std::filesystem::path file) : path(std::move(file)) {}

    // The picture recorded under the screen's display key, else under its legacy key. A
    // missing or damaged record reads as no picture.
    std::optional<std::filesystem::path> picture(const Screen& screen) const;
    std::optional<DesktopPictureSetting> setting(const Screen& screen) const;
    // Records the picture for the screen, keeping every other entry. A damaged record is left
    // untouched and the call fails, so that nothing the file held is lost.
    std::expected<void, core::Error> setPicture(const Screen& screen,
                                                const std::filesystem::path& picture,
                                                const DesktopPictureOptions& options = {}) const;

    const std::filesystem::path& file() const { return path; }

private:
    std::filesystem::path path;
    mutable bool damageReported = false;
};

} // namespace desktop
