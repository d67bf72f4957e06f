/*
 * Finds the picture a screen shows by asking the source that matches the desktop family, and
 * measures picture files. The family is fixed at construction and decides every later lookup:
 * GNOME is asked without regard to the screen, Xfce by the screen's legacy key, and plain X11
 * through the record.
 */
#include "platform/desktop/pictures/DesktopPictureReader.h"

#include "platform/desktop/pictures/GnomeBackground.h"
#include "platform/desktop/pictures/XfceBackdrop.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <ranges>

namespace desktop {
namespace {

// Compares whole names, case included, so "GNOME-Classic" alone does not count as "GNOME".
bool listNames(std::string_view list, std::initializer_list<std::string_view> names) {
    for (const auto part : std::views::split(list, ':')) {
        const std::string_view name(part.begin(), part.end());
        for (std::string_view wanted : names) {
            if (name == wanted) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

DesktopFamily desktopFamily(std::string_view currentDesktop) {
    // Asked first, so a list naming both XFCE and GNOME counts as Xfce.
    if (listNames(currentDesktop, {"XFCE"})) {
        return DesktopFamily::xfce;
    }
    if (listNames(currentDesktop, {"GNOME", "Unity", "Budgie", "Pantheon", "ubuntu"})) {
        return DesktopFamily::gnome;
    }
    return DesktopFamily::plainX11;
}

// The xfconf object exists exactly when the family is xfce; currentPicture relies on this and uses
// it there without a check.
DesktopPictureReader::DesktopPictureReader(DesktopFamily desktop, DesktopPictureRecord ownRecord)
    : family(desktop), record(std::move(ownRecord)),
      xfconf(desktop == DesktopFamily::xfce ? std::make_unique<XfconfPictures>() : nullptr) {}

void DesktopPictureReader::setChangedHandler(std::function<void()> handler) {
    // On the other desktops the handler is dropped and never called.
    if (xfconf) {
        xfconf->setChangedHandler(std::move(handler));
    }
}

std::optional<std::filesystem::path>
DesktopPictureReader::currentPicture(const Screen& screen) const {
    switch (family) {
    case DesktopFamily::gnome:
        return gnomeCurrentPicture();
    case DesktopFamily::xfce:
        return xfconf->picture(screen.legacyKey);
    case DesktopFamily::plainX11:
        return record.picture(screen);
    }
    return std::nullopt;
}

std::optional<core::Size>
DesktopPictureReader::imageSize(const std::filesystem::path& picture) const {
    int width = 0;
    int height = 0;
    // Asks for the size alone, without loading the pixels. An unknown format or an unreadable file
    // gives null.
    if (!gdk_pixbuf_get_file_info(picture.c_str(), &width, &height) || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return core::Size{double(width), double(height)};
}

} // namespace desktop
