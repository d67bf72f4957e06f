// Waits for the schedule file to change (inotify on its folder, since writers replace the
// file) and to stay unchanged for a second, so that a schedule rewritten in a loop costs one
// wake when it settles; wakes at least every recheck interval, and stops on SIGTERM or SIGINT.
#pragma once

#include "platform/core/Error.h"
#include "tockwell/wake/UniqueDescriptor.h"

#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>

namespace tockwell {

class ScheduleWatcher {
public:
    // Blocks SIGTERM and SIGINT for the process so that they arrive as events.
    static std::expected<ScheduleWatcher, core::Error> create(std::filesystem::path scheduleFile,
                                                              std::chrono::seconds recheck);

    // How long the file must stay unchanged before a change counts.
    static constexpr std::chrono::milliseconds settleTime{1000};

    // Calls onWake once a change has settled and after each recheck interval; returns on a
    // stop signal.
    void run(const std::function<void()>& onWake);

private:
    ScheduleWatcher(std::filesystem::path scheduleFile, std::chrono::seconds recheck,
                    UniqueDescriptor notifications, UniqueDescriptor signals);
    // The folder may appear or be replaced later; the watch is renewed on every wake.
    void renewWatch();
    // Drains pending notifications; true when one concerns the schedule file.
    bool scheduleChanged();

    std::filesystem::path scheduleFile;
    std::chrono::seconds recheck;
    UniqueDescriptor notifications;
    UniqueDescriptor signals;
    int folderWatch = -1;
};

} // namespace tockwell
