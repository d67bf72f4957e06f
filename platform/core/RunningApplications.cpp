/*
 * Finds the processes that run from a given application bundle by walking the process folder. Each
 * numeric entry is filtered by owner and, if asked, by display; then its exe link is resolved and
 * traced to the bundle that contains it. isApplicationRunning is the same search with the display
 * left open.
 */
#include "platform/core/RunningApplications.h"

#include "platform/core/Bundle.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace core {
namespace {

// The whole name must be a positive number that fits pid_t: "412" passes, while "self", "12a" and
// an overflowing number give nothing.
std::optional<pid_t> processId(const std::string& name) {
    pid_t value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (error != std::errc() || end != name.data() + name.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

constexpr std::size_t environmentLimitBytes = 1024 * 1024;

std::optional<std::string> environmentValue(const std::filesystem::path& process,
                                            const std::string& name) {
    const auto environment = readFile(process / "environ", environmentLimitBytes);
    if (!environment) {
        return std::nullopt;
    }
    // With the "=" included, a search for DISPLAY cannot match a longer name such as DISPLAY_X.
    // Entries in environ are separated by NUL bytes.
    const std::string prefix = name + "=";
    std::string_view rest = *environment;
    while (!rest.empty()) {
        const auto end = rest.find('\0');
        const std::string_view entry = rest.substr(0, end);
        if (entry.starts_with(prefix)) {
            return std::string(entry.substr(prefix.size()));
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return std::nullopt;
}

bool matches(const std::filesystem::path& process, const ProcessFilter& filter) {
    struct stat status {};
    if (stat(process.c_str(), &status) != 0 || status.st_uid != filter.user) {
        return false;
    }
    // A process whose environ cannot be read, or that has no DISPLAY, yields nothing and so never
    // equals a display that was asked for.
    return !filter.display || environmentValue(process, "DISPLAY") == filter.display;
}

} // namespace

ProcessFilter ProcessFilter::ownSession() {
    // When this process has no DISPLAY itself, the filter holds none and so accepts every display.
    return ProcessFilter{getuid(), processEnvironment()("DISPLAY")};
}

std::vector<RunningApplication> runningApplications(const std::string& bundleIdentifier,
                                                    const ProcessFilter& filter,
                                                    const std::filesystem::path& procFolder) {
    std::vector<RunningApplication> found;
    std::error_code error;
    // If the folder cannot be opened, the error code is set and the iterator starts at its end, so
    // the result is empty.
    for (const auto& entry : std::filesystem::directory_iterator(procFolder, error)) {
        const auto id = processId(entry.path().filename().string());
        if (!id || !matches(entry.path(), filter)) {
            continue;
        }
        std::error_code unreadable;
        // Processes come and go while the folder is read; a vanished one is simply skipped.
        const auto executable = std::filesystem::read_symlink(entry.path() / "exe", unreadable);
        if (unreadable) {
            continue;
        }
        const auto bundle = Bundle::containingExecutable(executable);
        if (bundle && bundle->identifier() == bundleIdentifier) {
            found.push_back({*id, bundle->folder()});
        }
    }
    // Directory order is unspecified, so the promised process-id order is made here.
    std::ranges::sort(found, {}, &RunningApplication::processId);
    return found;
}

bool isApplicationRunning(std::string_view bundleIdentifier,
                          const std::filesystem::path& processes) {
    return !runningApplications(std::string(bundleIdentifier),
                                ProcessFilter{getuid(), std::nullopt}, processes)
                .empty();
}

} // namespace core
