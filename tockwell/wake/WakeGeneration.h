// Where each generation of the wake helper lives (the current one and the one from the
// application's earlier name), whether it is installed, and which one is active.
#pragma once

#include "platform/core/Paths.h"

#include <filesystem>
#include <string>

namespace tockwell {

// The names of the files in a generation's data folder, shared with the helper daemon.
inline const char* scheduleFileName() {
    return "schedule.json";
}
inline const char* helperLogFileName() {
    return "helper.log";
}

struct WakeGeneration {
    // Where a manual install copies the helper.
    std::filesystem::path executable;
    std::filesystem::path unitFile;
    // A unit that a package ships, and the link that enabling it makes.
    std::filesystem::path packagedUnitFile;
    std::filesystem::path enabledLink;
    std::string label; // the service's name without ".service"
    std::filesystem::path dataFolder;
    std::filesystem::path logFolder;

    std::filesystem::path scheduleFile() const { return dataFolder / scheduleFileName(); }
    std::filesystem::path helperLog() const { return logFolder / helperLogFileName(); }
    // Both the copied executable and its unit exist, or the packaged unit exists and is
    // enabled; whatever their file type.
    bool isInstalled() const;
};

WakeGeneration currentWakeGeneration(const core::Paths& paths);
WakeGeneration legacyWakeGeneration(const core::Paths& paths);

// The legacy generation only when it alone is installed; otherwise the current one.
WakeGeneration activeWakeGeneration(const core::Paths& paths);

} // namespace tockwell
