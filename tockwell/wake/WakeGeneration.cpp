#include "tockwell/wake/WakeGeneration.h"

namespace tockwell {
namespace {

bool pathExists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

// The link itself: below a scratch root it names the unit by its path on the real machine.
bool linkExists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

WakeGeneration generation(const core::Paths& paths, const std::string& executableName,
                          const std::string& label, const std::filesystem::path& dataFolder,
                          const std::filesystem::path& logFolder) {
    const std::string unit = label + ".service";
    return {paths.localBinaries() / executableName,
            paths.systemdUnits() / unit,
            paths.packagedSystemdUnits() / unit,
            paths.systemdUnits() / "multi-user.target.wants" / unit,
            label,
            dataFolder,
            logFolder};
}

} // namespace

bool WakeGeneration::isInstalled() const {
    return (pathExists(executable) && pathExists(unitFile)) ||
           (pathExists(packagedUnitFile) && linkExists(enabledLink));
}

WakeGeneration currentWakeGeneration(const core::Paths& paths) {
    return generation(paths, "TockwellWakeHelper", "local.tockwell.wake-helper",
                      paths.sharedTockwell(), paths.tockwellHelperLogs());
}

WakeGeneration legacyWakeGeneration(const core::Paths& paths) {
    // The earlier helper kept its log in its data folder; it is not ours to move.
    return generation(paths, "ChronelleWakeHelper", "local.chronelle.wake-helper",
                      paths.sharedChronelle(), paths.sharedChronelle());
}

WakeGeneration activeWakeGeneration(const core::Paths& paths) {
    const WakeGeneration current = currentWakeGeneration(paths);
    const WakeGeneration legacy = legacyWakeGeneration(paths);
    return !current.isInstalled() && legacy.isInstalled() ? legacy : current;
}

} // namespace tockwell
