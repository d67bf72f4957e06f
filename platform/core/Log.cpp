/*
 * Sends each message to standard error and, when a log file is set, to that file as well. The
 * public log functions differ only in the level text that they pass to write. One mutex guards the
 * shared state, so messages from several threads come out one after another and the settings
 * cannot change in the middle of one.
 */
#include "platform/core/Log.h"

#include "platform/core/LogFile.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

namespace core {
namespace {

struct LogState {
    std::mutex guard; // the control server's threads log too
    std::string programName = "kelvane";
    std::optional<LogFile> file;
    bool fileFailureReported = false;
};

// Built on first use, so logging also works while other static objects are still being
// constructed.
LogState& state() {
    static LogState logState;
    return logState;
}

void write(std::string_view level, std::string_view message) {
    LogState& log = state();
    const std::lock_guard lock(log.guard);
    // The views need not end in a null character, so their lengths are passed along, as the int
    // that printf expects.
    std::fprintf(stderr, "%s: %.*s%.*s\n", log.programName.c_str(), static_cast<int>(level.size()),
                 level.data(), static_cast<int>(message.size()), message.data());
    if (!log.file) {
        return;
    }
    // Still under the lock, so two logging threads cannot move the file aside or append to it at
    // the same time.
    const auto appended = log.file->append(std::chrono::system_clock::now(),
                                           std::string(level) + std::string(message));
    // Printed directly because logWarning would take the same mutex again and hang. The flag keeps
    // a lasting failure from doubling each later line.
    if (!appended && !log.fileFailureReported) {
        log.fileFailureReported = true;
        std::fprintf(stderr, "%s: warning: %s\n", log.programName.c_str(),
                     appended.error().message.c_str());
    }
}

} // namespace

void setLogProgramName(std::string_view name) {
    const std::lock_guard lock(state().guard);
    state().programName = std::string(name);
}

void setLogFile(std::optional<std::filesystem::path> file) {
    const std::lock_guard lock(state().guard);
    state().file.reset();
    if (file) {
        state().file.emplace(std::move(*file));
    }
    // A newly set file gets a failure report of its own.
    state().fileFailureReported = false;
}

void logInfo(std::string_view message) {
    write("", message);
}
void logWarning(std::string_view message) {
    write("warning: ", message);
}
void logError(std::string_view message) {
    write("error: ", message);
}

} // namespace core
