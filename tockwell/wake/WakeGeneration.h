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
    std::filesystem::path executable;
    std::filesystem::path unitFile;
    std::string label; // the service's name without ".service"
    std::filesystem::path dataFolder;

    std::filesystem::path scheduleFile() const { return dataFolder / scheduleFileName(); }
    std::filesystem::path helperLog() const { return dataFolder / helperLogFileName(); }
    // Both the executable and the unit exist, whatever their file type.
    bool isInstalled() const;
};

WakeGeneration currentWakeGeneration(const core::Paths& paths);
WakeGeneration legacyWakeGeneration(const core::Paths& paths);

// The legacy generation only when it alone is installed; otherwise the current one.
WakeGeneration activeWakeGeneration(const core::Paths& paths);

} // namespace tockwell
