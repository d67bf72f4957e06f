#include "platform/core/RunningApplications.h"

#include "platform/core/Bundle.h"

#include <algorithm>
#include <charconv>

namespace core {
namespace {

std::optional<pid_t> processId(const std::string& name) {
    pid_t value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (error != std::errc() || end != name.data() + name.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::vector<RunningApplication> runningApplications(const std::string& bundleIdentifier,
                                                    const std::filesystem::path& procFolder) {
    std::vector<RunningApplication> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(procFolder, error)) {
        const auto id = processId(entry.path().filename().string());
        if (!id) {
            continue;
        }
        std::error_code unreadable;
        const auto executable = std::filesystem::read_symlink(entry.path() / "exe", unreadable);
        if (unreadable) {
            continue;
        }
        const auto bundle = Bundle::containingExecutable(executable);
        if (bundle && bundle->identifier() == bundleIdentifier) {
            found.push_back({*id, bundle->folder()});
        }
    }
    std::ranges::sort(found, {}, &RunningApplication::processId);
    return found;
}

} // namespace core
