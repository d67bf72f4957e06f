/*
 * Chooses a bundled wallpaper by aspect ratio, fits pictures into a rectangle and derives the
 * saver's swaying frame and the sun's position from that fit. Both derived results start from
 * kelvaneImageFrame and test its sides before dividing by them. The sway is computed from the
 * elapsed seconds alone, so nothing is carried from one call to the next. The season test stands
 * apart and reduces a moment to a local month and day.
 */
#include "kelvane/scene/WallpaperGeometry.h"

#include <cmath>
#include <ctime>
#include <numbers>
#include <string>

namespace kelvane {

std::optional<WallpaperEntry> kelvaneWallpaperEntry(core::Size screen) {
    if (screen.height <= 0) {
        return std::nullopt;
    }
    const double ratio = screen.width / screen.height;
    const WallpaperEntry* best = &wallpaperTable.front();
    // Logarithms make twice as wide count as much as half as wide. A 3:2 screen is 0.065 from
    // 16:10 and 0.118 from 4:3, so it gets 16:10. With a width of 0 every distance is infinite and
    // the first entry stays.
    double bestDistance = std::abs(std::log(best->ratio / ratio));
    for (const WallpaperEntry& entry : wallpaperTable) {
        const double distance = std::abs(std::log(entry.ratio / ratio));
        if (distance < bestDistance) {
            best = &entry;
            bestDistance = distance;
        }
    }
    return *best;
}

std::string wallpaperResourceName(const WallpaperEntry& entry) {
    return std::string(wallpaperPrefix) + std::string(entry.suffix);
}

std::optional<std::filesystem::path> kelvaneWallpaper(const core::Bundle& bundle,
                                                      core::Size screen) {
    const std::optional<WallpaperEntry> entry = kelvaneWallpaperEntry(screen);
    if (!entry) {
        return std::nullopt;
    }
    return bundle.resource(wallpaperResourceName(*entry), std::string(entry->extension));
}

std::optional<std::filesystem::path> kelvaneSaverWallpaper(const core::Bundle& bundle,
                                                           core::Size screen) {
    if (screen.width >= screen.height) {
        // Index 4 is the 43:18 panorama, so reordering wallpaperTable would change the picture
        // chosen here.
        const WallpaperEntry& widest = wallpaperTable[4];
        if (auto panorama =
                bundle.resource(wallpaperResourceName(widest), std::string(widest.extension))) {
            return panorama;
        }
    }
    return kelvaneWallpaper(bundle, screen);
}

core::Rect kelvaneImageFrame(core::Size image, const core::Rect& rect) {
    if (image.width <= 0 || image.height <= 0) {
        return {};
    }
    // The smaller ratio lets both sides fit: 1600 x 900 in a 1000 x 1000 rectangle scales by 0.625
    // to 1000 x 562.5.
    const double scale = std::min(rect.height() / image.height, rect.width() / image.width);
    const core::Size fitted{image.width * scale, image.height * scale};
    return {rect.midX() - fitted.width / 2, rect.midY() - fitted.height / 2, fitted.width,
            fitted.height};
}

core::Rect kelvaneSaverImageFrame(core::Size image, const core::Rect& rect, double elapsedSeconds,
                                  double backingScale) {
    const core::Rect frame = kelvaneImageFrame(image, rect);
    if (frame.width() <= 0 || frame.height() <= 0 || backingScale <= 0) {
        return frame;
    }
    const double margin = 6 / backingScale; // six pixels, in points
    // One factor for both axes keeps the aspect. For a 1200 x 600 frame at backing scale 2 the
    // margin is 3 and the factor 1.01, giving 1212 x 606; the sideways overhang of 6 then exceeds
    // the sway of 3, so no edge is bared.
    const double enlargement = std::max((frame.width() + 2 * margin) / frame.width(),
                                        (frame.height() + 2 * margin) / frame.height());
    const core::Size grown{frame.width() * enlargement, frame.height() * enlargement};
    const double sway = margin * std::sin(2 * std::numbers::pi * elapsedSeconds / 120);
    return {frame.midX() - grown.width / 2 + sway, frame.midY() - grown.height / 2, grown.width,
            grown.height};
}

core::Point kelvaneSunPosition(core::Size image, core::Size screen) {
    const core::Rect frame =
        kelvaneImageFrame(image, core::Rect(0, 0, screen.width, screen.height));
    if (frame.width() <= 0 || frame.height() <= 0) {
        return {0.925, 0.91};
    }
    const double aspect = image.width / image.height;
    // The limits are the table's panorama ratios, 7/3 and 43/18, widened by 0.0001.
    if (aspect >= 2.3332333333333333 && aspect <= 2.388988888888889) {
        return {(frame.minX() + (0.7644444444444445 / aspect + 0.5) * frame.width()) / screen.width,
                (frame.minY() + 0.872 * frame.height()) / screen.height};
    }
    constexpr double referenceAspect = 1.7768331562167907;
    // In a picture wider than the reference the sun keeps its distance from the centre measured in
    // picture heights; in a narrower one, measured in picture widths.
    return {(frame.midX() + std::min(referenceAspect / aspect, 1.0) * 0.425 * frame.width()) /
                screen.width,
            (frame.midY() + std::min(aspect / referenceAspect, 1.0) * 0.41 * frame.height()) /
                screen.height};
}

bool christmasSeason(int month, int day) {
    return (month == 12 && day >= 24 && day <= 31) || (month == 1 && day >= 1 && day <= 5);
}

bool christmasSeason(std::chrono::system_clock::time_point moment) {
    // Re-read the zone each time so that a changed system time zone is followed.
    tzset();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return false;
    }
    // tm_mon counts from 0, while the month expected here starts at 1.
    return christmasSeason(local.tm_mon + 1, local.tm_mday);
}

} // namespace kelvane
