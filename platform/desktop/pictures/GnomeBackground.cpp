/*
 * Reads and writes a single background shared by all monitors, which is why the screen argument
 * goes unused. Reading settles the picture first and adds style and colour only when there is one.
 * Writing goes key by key and stops at the first failure, so keys written before it keep their new
 * values.
 */
#include "platform/desktop/pictures/GnomeBackground.h"

#include "platform/core/FileUrl.h"
#include "platform/desktop/pictures/DesktopPictureStyles.h"
#include "platform/desktop/pictures/GSettingsAccess.h"

namespace desktop {
namespace {

constexpr const char* backgroundSchema = "org.gnome.desktop.background";
constexpr const char* interfaceSchema = "org.gnome.desktop.interface";

// An absent setting becomes empty text, so a missing key and an unset one take the same way
// through the URL conversion.
std::optional<std::filesystem::path> pictureSetting(const char* key) {
    return core::pathFromFileUrl(stringSetting(backgroundSchema, key).value_or(""));
}

} // namespace

std::optional<std::filesystem::path> gnomeCurrentPicture() {
    if (stringSetting(interfaceSchema, "color-scheme") == "prefer-dark") {
        // A dark key that is missing or yields no path falls through to the light picture.
        if (auto picture = pictureSetting("picture-uri-dark")) {
            return picture;
        }
    }
    return pictureSetting("picture-uri");
}

std::optional<DesktopPictureSetting> GnomeBackground::currentSetting(const Screen&) {
    const auto picture = gnomeCurrentPicture();
    if (!picture) {
        return std::nullopt;
    }
    return DesktopPictureSetting{
        *picture, optionsFromGnome(stringSetting(backgroundSchema, "picture-options").value_or(""),
                                   stringSetting(backgroundSchema, "primary-color").value_or(""))};
}

// Both the light and the dark picture are set, so that the picture stays in either style.
std::expected<void, core::Error> GnomeBackground::setPicture(const Screen&,
                                                             const std::filesystem::path& picture,
                                                             const DesktopPictureOptions& options) {
    const std::string url = core::fileUrl(picture);
    if (url.empty()) {
        return core::failure("the picture " + picture.string() + " has no absolute path");
    }
    if (auto set = setStringSetting(backgroundSchema, "picture-uri", url); !set) {
        return set;
    }
    // setStringSetting fails on a missing key, so without this check a desktop lacking the dark
    // picture would fail the whole call.
    if (hasSetting(backgroundSchema, "picture-uri-dark")) {
        if (auto set = setStringSetting(backgroundSchema, "picture-uri-dark", url); !set) {
            return set;
        }
    }
    // One GNOME key holds both scaling and clipping, so either being given rewrites it; with
    // neither, the present value stays.
    if (options.scaling || options.allowClipping) {
        if (auto set = setStringSetting(backgroundSchema, "picture-options",
                                        gnomePictureOption(pictureFit(options)));
            !set) {
            return set;
        }
    }
    if (options.fill) {
        return setStringSetting(backgroundSchema, "primary-color", gnomeColour(*options.fill));
    }
    return {};
}

} // namespace desktop
