#include "tockwell/wake/WakeGeneration.h"

namespace tockwell {
namespace {

bool pathExists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

WakeGeneration generation(const core::Paths& paths, const std::string& executableName,
                          const std::string& label, const std::filesystem::path& dataFolder) {
    return {paths.localBinaries() / executableName, paths.systemdUnits() / (label + ".service"),
            label, dataFolder};
}

} // namespace

bool WakeGeneration::isInstalled() const {
    return pathExists(executable) && pathExists(unitFile);
}

WakeGeneration currentWakeGeneration(const core::Paths& paths) {
    return generation(paths, "TockwellWakeHelper", "local.tockwell.wake-helper",
                      paths.sharedTockwell());
}

WakeGeneration legacyWakeGeneration(const core::Paths& paths) {
    return generation(paths, "ChronelleWakeHelper", "local.chronelle.wake-helper",
                      paths.sharedChronelle());
}

WakeGeneration activeWakeGeneration(const core::Paths& paths) {
    const WakeGeneration current = currentWakeGeneration(paths);
    const WakeGeneration legacy = legacyWakeGeneration(paths);
    return !current.isInstalled() && legacy.isInstalled() ? legacy : current;
}

} // namespace tockwell
