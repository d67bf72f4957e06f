// The records of the pictures each screen showed before Kelvane's wallpaper was applied:
// "previousWallpapers" (display key → file URL) and "previousWallpaperOptions" (display key →
// the options record of platform/desktop's DesktopPictureOptions), kept in the defaults.
#pragma once

#include "platform/core/DefaultsStore.h"
#include "platform/core/Json.h"

#include <expected>
#include <filesystem>
#include <map>
#include <string>

namespace kelvane {

inline constexpr const char* previousWallpapersKey = "previousWallpapers";
inline constexpr const char* previousWallpaperOptionsKey = "previousWallpaperOptions";

struct WallpaperRecords {
    std::map<std::string, std::string> pictures;
    std::map<std::string, core::Json> options;

    // Each record is empty when absent or of another shape (a dictionary of texts, a
    // dictionary of dictionaries).
    static WallpaperRecords load(const core::DefaultsStore& defaults);
    std::expected<void, core::Error> store(core::DefaultsStore& defaults) const;
    void forget(const std::string& key);
};

// The application's own wallpapers are named "Kelvane-Mac-…".
bool isKelvaneWallpaper(const std::filesystem::path& picture);

} // namespace kelvane
