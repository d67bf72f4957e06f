// Which bundled wallpaper fits a screen, where a picture lies on it, where its sun is, how the
// saver pans it, and whether today is in the Christmas season. Pure apart from bundle lookups
// and the local calendar.
#pragma once

#include "platform/core/Bundle.h"
#include "platform/core/Geometry.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

namespace kelvane {

struct WallpaperEntry {
    double ratio = 0; // picture width / height
    std::string_view suffix;
    std::string_view extension; // without the dot
};

inline constexpr std::string_view wallpaperPrefix = "Kelvane-Mac-";

// In order of preference: an equally good later entry never wins.
inline constexpr std::array<WallpaperEntry, 7> wallpaperTable{{
    {16.0 / 9.0, "16x9", "png"},
    {1.6, "16x10", "jpg"},
    {4.0 / 3.0, "4x3", "jpg"},
    {7.0 / 3.0, "21x9-Panorama", "jpg"},
    {43.0 / 18.0, "3440x1440-Panorama", "jpg"},
    {32.0 / 9.0, "32x9", "jpg"},
    {0.5625, "9x16", "jpg"},
}};

// The entry whose ratio is closest to the screen's on a logarithmic scale; none for a screen
// without height.
std::optional<WallpaperEntry> kelvaneWallpaperEntry(core::Size screen);
// The resource name of an entry, e.g. "Kelvane-Mac-16x9".
std::string wallpaperResourceName(const WallpaperEntry& entry);

std::optional<std::filesystem::path> kelvaneWallpaper(const core::Bundle& bundle,
                                                      core::Size screen);
// Landscape screens always get the widest panorama when the bundle has it.
std::optional<std::filesystem::path> kelvaneSaverWallpaper(const core::Bundle& bundle,
                                                           core::Size screen);

// Aspect fit, centred; the zero rectangle for an image with a non-positive side.
core::Rect kelvaneImageFrame(core::Size image, const core::Rect& rect);
// The aspect-fit frame enlarged so the picture overhangs it by 6 pixels and sways sideways by
// that margin once every 120 seconds.
core::Rect kelvaneSaverImageFrame(core::Size image, const core::Rect& rect, double elapsedSeconds,
                                  double backingScale);

// The sun of a bundled picture, as fractions of the screen's width and height.
core::Point kelvaneSunPosition(core::Size image, core::Size screen);

// 24 December to 5 January inclusive; month 1…12, day 1…31.
bool christmasSeason(int month, int day);
// The same, for the date of a moment in the local time zone.
bool christmasSeason(
    std::chrono::system_clock::time_point moment = std::chrono::system_clock::now());

} // namespace kelvane
