/*
 * Moves the wallpaper records between memory and the defaults, and recognises Kelvane's own
 * pictures by file name.
 */
#include "kelvane/app/WallpaperRecords.h"

#include "kelvane/scene/WallpaperGeometry.h"

#include <algorithm>

namespace kelvane {
namespace {

// One value of the wrong type rejects the whole dictionary, so load() never takes over half a
// record. An empty dictionary passes.
bool allValues(const core::Json& dictionary, bool (core::Json::*is)() const) {
    return std::ranges::all_of(dictionary.items(),
                               [is](const auto& item) { return (item.value().*is)(); });
}

} // namespace

WallpaperRecords WallpaperRecords::load(const core::DefaultsStore& defaults) {
    WallpaperRecords records;
    const auto pictures = defaults.dictionaryValue(previousWallpapersKey);
    if (pictures && allValues(*pictures, &core::Json::is_string)) {
        for (const auto& [key, url] : pictures->items()) {
            records.pictures[key] = url.get<std::string>();
        }
    }
    const auto options = defaults.dictionaryValue(previousWallpaperOptionsKey);
    if (options && allValues(*options, &core::Json::is_object)) {
        for (const auto& [key, entry] : options->items()) {
            records.options[key] = entry;
        }
    }
    return records;
}

std::expected<void, core::Error> WallpaperRecords::store(core::DefaultsStore& defaults) const {
    // The two records are written one after the other. If the first fails the second is not tried;
    // if the second fails the first stays set.
    if (auto stored = defaults.set(previousWallpapersKey, core::Json(pictures)); !stored) {
        return stored;
    }
    return defaults.set(previousWallpaperOptionsKey, core::Json(options));
}

// Changes only the copy in memory until store() is called. An unknown key is no error.
void WallpaperRecords::forget(const std::string& key) {
    pictures.erase(key);
    options.erase(key);
}

bool isKelvaneWallpaper(const std::filesystem::path& picture) {
    return picture.filename().string().starts_with(wallpaperPrefix);
}

} // namespace kelvane
