// Installs the saver bundle carried in Kelvane's PlugIns folder into the user's screen saver
// folder as a link to it (everything the saver reads stays in Kelvane's installed bundle,
// nothing is copied per user), or updates an older copy or link there: a saver for all users
// or in the user's folder that is current is left alone, a foreign item of the same name is
// never overwritten (a dangling link holds nothing and is replaced), and an update is staged
// beside the destination and swapped in atomically.
#pragma once

#include "platform/core/Bundle.h"
#include "platform/core/Error.h"

#include <expected>
#include <filesystem>
#include <string>

namespace kelvane {

inline constexpr const char* saverBundleName = "Kelvane.saver";

struct SaverLocations {
    std::filesystem::path source;       // the bundle inside Kelvane.app
    std::filesystem::path userFolder;   // the user's screen saver folder
    std::filesystem::path systemFolder; // the screen saver folder for all users
};

enum class SaverInstall { linked, replaced, currentInUserFolder, currentForAllUsers };

// Whether the installed bundle needs no update from source (of the given version): newer,
// or the same version with an identical executable.
bool saverIsCurrent(const core::Bundle& installed, const core::Bundle& source,
                    const std::string& version);

// Where the user's saver is afterwards: locations.userFolder / saverBundleName.
std::expected<SaverInstall, core::Error> installBundledSaver(const SaverLocations& locations);

} // namespace kelvane
