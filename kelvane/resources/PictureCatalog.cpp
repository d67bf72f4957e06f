/*
 * Holds a table of the pictures, five fixed ones followed by one per wallpaper table entry, and
 * looks them up by name. Each entry carries its painter as a callable, so building the table
 * paints nothing. The work starts when a caller invokes paint.
 */
#include "kelvane/resources/PictureCatalog.h"

#include "kelvane/resources/CloudBank.h"
#include "kelvane/resources/DogAtlas.h"
#include "kelvane/resources/ReindeerAtlas.h"
#include "kelvane/resources/SledPicture.h"
#include "kelvane/resources/WalkerAtlas.h"
#include "kelvane/resources/Wallpaper.h"
#include "kelvane/scene/WallpaperGeometry.h"

#include <algorithm>

namespace resources {

const std::vector<PictureEntry>& pictureCatalog() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<PictureEntry> catalog = [] {
        std::vector<PictureEntry> entries{
            {"snow-cloud-bank", PictureFormat::png, paintCloudBank},
            {"Kelvane-Walk-Man", PictureFormat::png, paintWalkerAtlas},
            {"Kelvane-Walk-Dog", PictureFormat::png, paintDogAtlas},
            {"Kelvane-Sled", PictureFormat::png, paintSledPicture},
            {"Kelvane-Sled-Reindeer", PictureFormat::png, paintReindeerAtlas},
        };
        for (const kelvane::WallpaperEntry& wallpaper : kelvane::wallpaperTable) {
            // The lambda captures a copy of the wallpaper entry, so it does not depend on the loop
            // variable.
            entries.push_back(
                {kelvane::wallpaperResourceName(wallpaper),
                 wallpaper.extension == "png" ? PictureFormat::png : PictureFormat::jpeg,
                 [wallpaper] { return paintWallpaper(wallpaper); }});
        }
        return entries;
    }();
    return catalog;
}

std::optional<PictureEntry> findPicture(const std::string& name) {
    const auto& catalog = pictureCatalog();
    // The match is exact, including case.
    const auto found = std::ranges::find(catalog, name, &PictureEntry::name);
    if (found == catalog.end()) {
        return std::nullopt;
    }
    return *found;
}

} // namespace resources
