#include "platform/core/RunningApplications.h"

#include "platform/core/Bundle.h"

#include <sys/stat.h>
#include <unistd.h>

namespace core {
namespace {

bool ownedByThisUser(const std::filesystem::path& processFolder) {
    struct stat status {};
    return ::stat(processFolder.c_str(), &status) == 0 && status.st_uid == ::getuid();
}

bool isProcessFolder(const std::filesystem::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

bool isApplicationRunning(std::string_view bundleIdentifier,
                          const std::filesystem::path& processes) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(processes, error)) {
        if (!isProcessFolder(entry) || !ownedByThisUser(entry.path())) {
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
            return true;
        }
    }
    return false;
}

} // namespace core
