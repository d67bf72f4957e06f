// The commands that install, remove and report on the wake helper.
#include "platform/core/Log.h"
#include "tockwell/wake/TextLines.h"
#include "tockwell/wake/UntrustedFile.h"
#include "tockwell/wake/WakeCommands.h"
#include "tockwell/wake/WakeGeneration.h"
#include "tockwell/wake/WakeSchedule.h"

namespace tockwell {
namespace {

namespace fs = std::filesystem;

// pkexec's exit status when the authentication dialog was dismissed.
constexpr int pkexecDialogDismissed = 126;
constexpr std::size_t logTailLineCount = 10;
// The helper moves its log aside at 1 MiB; anything much larger is not its log.
constexpr std::size_t helperLogSizeLimitBytes = 4 * 1024 * 1024;

// The texts of one privileged script run; install and uninstall differ only in these.
struct ScriptTexts {
    // The file name is looked up in the helper folder. The texts ending in a colon and a space are
    // prefixes for a path or an error; the cancellation text stands alone.
    const char* scriptName;
    const char* notFound;
    const char* cannotRun;
    const char* canceled;
    const char* failed;
    const char* succeeded;
};

// The success text ends with a newline because the script's output is appended to it. The
// uninstall text has none, as its output is omitted.
constexpr ScriptTexts installTexts{"install.sh",
                                   "Install script not found at: ",
                                   "Failed to run installer: ",
                                   "Installation canceled by the user.",
                                   "Installation failed: ",
                                   "Wake Helper installed successfully.\n"};
constexpr ScriptTexts uninstallTexts{"uninstall.sh",
                                     "Uninstall script not found at: ",
                                     "Failed to run uninstaller: ",
                                     "Uninstallation canceled by the user.",
                                     "Uninstallation failed: ",
                                     "Wake Helper uninstalled successfully."};

enum class ScriptOutput { Appended, Omitted };

// Turns each outcome into its own text: no helper folder, no script, pkexec not started, dialog
// dismissed, script failed, success. Failures to start and failed runs are also logged; a
// cancellation is not.
std::expected<core::Json, std::string>
runPrivilegedScript(const ProcessRunner& processRunner,
                    const std::expected<fs::path, core::Error>& helperFolder,
                    const ScriptTexts& texts, ScriptOutput output) {
    // The folder was looked up before construction; its error is kept until a command needs the
    // folder.
    if (!helperFolder) {
        return std::unexpected("Resource dir error: " + helperFolder.error().message);
    }
    const fs::path script = *helperFolder / texts.scriptName;
    std::error_code ignored;
    if (!fs::exists(script, ignored)) {
        return std::unexpected(texts.notFound + script.string());
    }
    // The scripts take no arguments: install.sh installs the helper that lies beside it.
    const auto result = processRunner({"pkexec", script.string()});
    // This means that the program could not be run at all. A script that ran and failed arrives as
    // a result with an exit status.
    if (!result) {
        core::logError(std::string(texts.cannotRun) + result.error().message);
        return std::unexpected(texts.cannotRun + result.error().message);
    }
    // Must come before the general failure test, which would report the user's cancellation as a
    // failed script.
    if (result->exitStatus == pkexecDialogDismissed) {
        return std::unexpected(std::string(texts.canceled));
    }
    if (!result->succeeded()) {
        // The script's output can hold arbitrary bytes, so it is made valid UTF-8 before it goes
        // into the log and the answer.
        const std::string errorOutput = withInvalidUtf8Replaced(result->standardError);
        core::logError(std::string(texts.failed) + errorOutput);
        return std::unexpected(texts.failed + errorOutput);
    }
    return output == ScriptOutput::Appended
               ? texts.succeeded + withInvalidUtf8Replaced(result->standardOutput)
               : std::string(texts.succeeded);
}

// Searches the listing for the label as plain text. With --all, inactive units are listed too, so
// a match does not prove that the service is running. A listing that cannot be obtained counts as
// not listed, so the status can still be given.
bool serviceListed(const ProcessRunner& processRunner, const std::string& label) {
    const auto listing =
        processRunner({"systemctl", "list-units", "--all", "--plain", "--no-legend"});
    if (!listing) {
        core::logWarning("cannot list the services: " + listing.error().message);
        return false;
    }
    return listing->standardOutput.find(label) != std::string::npos;
}

// Absent text becomes JSON null, which stays distinct from an empty string.
core::Json optionalJsonText(const std::optional<std::string>& text) {
    return text ? core::Json(*text) : core::Json(nullptr);
}

} // namespace

WakeCommands::WakeCommands(core::Paths systemPaths, ProcessRunner runner,
                           std::expected<std::filesystem::path, core::Error> helpers,
                           WallClock wallClock)
    : paths(std::move(systemPaths)), processRunner(std::move(runner)),
      helperFolder(std::move(helpers)), clock(std::move(wallClock)) {}

std::expected<core::Json, std::string> WakeCommands::installWakeHelper() const {
    return runPrivilegedScript(processRunner, helperFolder, installTexts, ScriptOutput::Appended);
}

std::expected<core::Json, std::string> WakeCommands::uninstallWakeHelper() const {
    return runPrivilegedScript(processRunner, helperFolder, uninstallTexts, ScriptOutput::Omitted);
}

// Either generation is enough, so this can be true on account of the legacy helper alone.
bool WakeCommands::isWakeHelperInstalled() const {
    return currentWakeGeneration(paths).isInstalled() || legacyWakeGeneration(paths).isInstalled();
}

// The schedule, the log and the service label all come from the one active generation, so the
// parts of the answer describe the same helper. Nothing here fails as a whole: a part that cannot
// be read becomes null or false.
core::Json WakeCommands::getWakeHelperStatus() const {
    const WakeGeneration generation = activeWakeGeneration(paths);
    std::optional<WakeSchedule> schedule;
    // Anyone may create files in the shared folder, so they are read as untrusted files: a
    // planted pipe must not stall the status.
    if (const auto text =
            readUntrustedFile(generation.scheduleFile(), wakeScheduleSizeLimitBytes)) {
        // A schedule that does not parse is treated like a missing one: has_schedule is false and
        // next_wake is null.
        if (auto parsed = parseWakeSchedule(*text)) {
            schedule = std::move(*parsed);
        }
    }
    // Stays null when the log cannot be read; an empty log gives an empty string instead.
    core::Json logTail = nullptr;
    if (const auto log = readUntrustedFile(generation.helperLog(), helperLogSizeLimitBytes)) {
        // Replacing bad bytes first does not disturb the line count, since a "\n" after a broken
        // sequence is kept.
        logTail = lastLines(withInvalidUtf8Replaced(*log), logTailLineCount);
    }
    // A disabled schedule that still has a wake time reports has_schedule as false but next_wake
    // with its time.
    return {
        {"installed", isWakeHelperInstalled()},
        {"daemon_loaded", serviceListed(processRunner, generation.label)},
        {"has_schedule", schedule && schedule->nextWake && schedule->enabled},
        {"next_wake", schedule ? optionalJsonText(schedule->nextWake) : core::Json(nullptr)},
        {"log_tail", logTail},
    };
}

} // namespace tockwell
