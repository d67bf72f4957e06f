// App: applying the application's own wallpaper to every screen, keeping what each showed
// before, and restoring that.
#include "kelvane/app/App.h"
#include "kelvane/app/WallpaperRecords.h"
#include "kelvane/scene/WallpaperGeometry.h"
#include "platform/core/FileUrl.h"
#include "platform/core/Log.h"

namespace kelvane {
namespace {

// Scaled proportionally and never cut, so that the sun and the ground line lie where the
// scene expects them.
const desktop::DesktopPictureOptions kelvaneWallpaperOptions{
    desktop::ImageScaling::proportionallyUpOrDown, false, std::nullopt};

// A desktop with one picture for all monitors gets the one that fits the primary monitor
// (which the screen list names first).
core::Size wallpaperSize(const desktop::Screen& screen, const std::vector<desktop::Screen>& screens,
                         desktop::PictureSharing sharing) {
    if (sharing == desktop::PictureSharing::oneForAllScreens && !screens.empty()) {
        return screens.front().frame.size;
    }
    return screen.frame.size;
}

// The saved picture as a local path, or why it cannot be put back: a URL of another computer,
// or something other than a file in its place (a pipe there would stall the reader for good).
std::expected<std::filesystem::path, std::string> restorablePicture(const std::string& url) {
    const auto picture = core::pathFromFileUrl(url);
    if (!picture) {
        return std::unexpected(url + " is not a file on this computer");
    }
    std::error_code error;
    const auto status = std::filesystem::status(*picture, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return std::unexpected(picture->string() + " is not a picture file");
    }
    return *picture;
}

} // namespace

void App::applyWallpaper() {
    WallpaperRecords records = WallpaperRecords::load(services.defaults);
    const auto bundle = services.bundle();
    if (!bundle) {
        core::logError("Kelvane's wallpapers cannot be found: " + bundle.error().message);
    }
    const std::vector<desktop::Screen> screens = services.screens.screens();
    int failures = 0;
    // Every screen's picture is noted before any is set: where one picture serves all
    // screens, the first one set would otherwise be all the others show.
    std::vector<std::pair<const desktop::Screen*, std::filesystem::path>> planned;
    for (const desktop::Screen& screen : screens) {
        const auto picture =
            bundle ? kelvaneWallpaper(*bundle,
                                      wallpaperSize(screen, screens, services.pictures.sharing()))
                   : std::nullopt;
        if (!picture) {
            ++failures;
            continue;
        }
        recordPreviousWallpaper(records, screen);
        planned.emplace_back(&screen, *picture);
    }
    for (const auto& [screen, picture] : planned) {
        if (const auto set =
                services.pictures.setPicture(*screen, picture, kelvaneWallpaperOptions);
            !set) {
            core::logError("Could not set the wallpaper on " + screen->displayKey + ": " +
                           set.error().message);
            ++failures;
        }
    }
    if (const auto stored = records.store(services.defaults); !stored) {
        core::logError("Could not keep the previous wallpapers: " + stored.error().message);
    }
    refreshSunEverywhere();
    message.show(failures == 0
                     ? kelvaneText("Winterhintergrund angewendet.", "Winter wallpaper applied.")
                     : kelvaneText("Hintergrund konnte auf ", "Could not set the wallpaper on ") +
                           std::to_string(failures) +
                           kelvaneText(" Monitor(en) nicht gesetzt werden.", " display(s)."));
}

// Nothing is recorded over a picture of Kelvane's own, so a second "Apply" keeps the first
// record. A record under the legacy key is of the same screen, made by an older version.
void App::recordPreviousWallpaper(WallpaperRecords& records, const desktop::Screen& screen) {
    const auto current = services.pictures.currentSetting(screen);
    if (!current || isKelvaneWallpaper(current->picture)) {
        return;
    }
    const std::string url = core::fileUrl(current->picture);
    if (url.empty()) {
        return;
    }
    records.pictures[screen.displayKey] = url;
    if (screen.legacyKey != screen.displayKey) {
        records.forget(screen.legacyKey);
    }
    records.options[screen.displayKey] = desktop::optionsRecord(current->options);
}

void App::restoreWallpaper() {
    WallpaperRecords records = WallpaperRecords::load(services.defaults);
    int restored = 0;
    for (const desktop::Screen& screen : services.screens.screens()) {
        std::string key = screen.displayKey;
        if (!records.pictures.contains(key)) {
            key = screen.legacyKey;
        }
        const auto found = records.pictures.find(key);
        if (found == records.pictures.end()) {
            continue;
        }
        const auto picture = restorablePicture(found->second);
        if (!picture) {
            core::logError("Could not restore the wallpaper on " + screen.displayKey + ": " +
                           picture.error());
            continue;
        }
        const auto options = records.options.find(key);
        const desktop::DesktopPictureOptions pictureOptions =
            options == records.options.end() ? desktop::DesktopPictureOptions{}
                                             : desktop::optionsFromRecord(options->second);
        if (const auto set = services.pictures.setPicture(screen, *picture, pictureOptions); !set) {
            core::logError("Could not restore the wallpaper on " + screen.displayKey + ": " +
                           set.error().message);
            continue;
        }
        records.forget(key);
        ++restored;
    }
    if (const auto stored = records.store(services.defaults); !stored) {
        core::logError("Could not keep the previous wallpapers: " + stored.error().message);
    }
    refreshSunEverywhere();
    message.show(restored > 0 ? kelvaneText("Vorherige Hintergründe wiederhergestellt: ",
                                            "Previous wallpapers restored: ") +
                                    std::to_string(restored) + "."
                              : kelvaneText("Kein Hintergrund konnte wiederhergestellt werden.",
                                            "Could not restore any wallpapers."));
}

// The sun shading and the walkers start and stop with the wallpaper.
void App::refreshSunEverywhere() {
    for (Overlay& overlay : overlayList) {
        updateSun(overlay, overlay.screen, SunRefresh::always);
    }
    applyWalkSetting();
}

void App::runWallpaperRequest(WallpaperRequest request) {
    switch (request) {
    case WallpaperRequest::none:
        break;
    case WallpaperRequest::apply:
        applyWallpaper();
        break;
    case WallpaperRequest::restore:
        restoreWallpaper();
        break;
    }
}

} // namespace kelvane
