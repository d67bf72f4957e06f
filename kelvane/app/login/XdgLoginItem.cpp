/*
 * Keeps the login setting entirely in one autostart entry file: registering writes it,
 * unregistering deletes it, and the status is worked out afresh from the disk on each call. The
 * status rebuilds the Exec value from the launcher's path and compares it with the one in the
 * file, so an entry for a launcher at another path reads as not registered until it is written
 * again.
 */
#include "kelvane/app/login/XdgLoginItem.h"

#include "kelvane/app/login/DesktopEntry.h"
#include "platform/core/Files.h"

#include <unistd.h>

namespace kelvane {
namespace {

constexpr std::size_t entryReadLimitBytes = 64 * 1024;

// Either key is enough to switch the entry off, and a missing key leaves it on. Only the exact
// values "true" and "false" count.
bool switchedOff(const std::map<std::string, std::string, std::less<>>& keys) {
    const auto hidden = keys.find("Hidden");
    const auto enabled = keys.find("X-GNOME-Autostart-enabled");
    return (hidden != keys.end() && hidden->second == "true") ||
           (enabled != keys.end() && enabled->second == "false");
}

} // namespace

XdgLoginItem::XdgLoginItem(std::filesystem::path autostartFolder, std::filesystem::path launcher)
    : autostart(std::move(autostartFolder)), launcherProgram(std::move(launcher)) {}

std::filesystem::path XdgLoginItem::entryFile() const {
    return autostart / (std::string(loginItemIdentifier) + ".desktop");
}

bool XdgLoginItem::launcherExists() const {
    std::error_code error;
    // A folder can pass the X_OK test too, hence the check for a regular file; the error code
    // keeps a failed lookup from throwing.
    return std::filesystem::is_regular_file(launcherProgram, error) &&
           ::access(launcherProgram.c_str(), X_OK) == 0;
}

LoginItemStatus XdgLoginItem::status() const {
    // Comes first, so a missing launcher gives notFound even when an entry is still there.
    if (!launcherExists()) {
        return LoginItemStatus::notFound;
    }
    const auto text = core::readFile(entryFile(), entryReadLimitBytes);
    const auto exec = desktopEntryExec(launcherProgram);
    if (!text || !exec) {
        return LoginItemStatus::notRegistered;
    }
    const auto keys = desktopEntryKeys(*text);
    const auto entryExec = keys.find("Exec");
    if (switchedOff(keys) || entryExec == keys.end() || entryExec->second != *exec) {
        return LoginItemStatus::notRegistered;
    }
    return LoginItemStatus::enabled;
}

std::expected<std::string, core::Error> XdgLoginItem::entryText() const {
    const auto exec = desktopEntryExec(launcherProgram);
    if (!exec) {
        return std::unexpected(exec.error());
    }
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Kelvane\n"
           "Comment=Starts Kelvane when you log in\n"
           "Exec=" +
           *exec +
           "\n"
           "Terminal=false\n"
           "NoDisplay=true\n"
           "X-GNOME-Autostart-enabled=true\n";
}

std::expected<void, core::Error> XdgLoginItem::registerItem() {
    // Checked before writing, so that no entry is made for a launcher that is missing or not
    // executable.
    if (!launcherExists()) {
        return core::failure(launcherProgram.string() + " is missing from Kelvane's bundle");
    }
    const auto text = entryText();
    if (!text) {
        return std::unexpected(text.error());
    }
    using std::filesystem::perms;
    return core::writeFileAtomically(entryFile(), *text,
                                     perms::owner_read | perms::owner_write | perms::group_read |
                                         perms::others_read);
}

std::expected<void, core::Error> XdgLoginItem::unregisterItem() {
    std::error_code error;
    std::filesystem::remove(entryFile(), error);
    // Removing a file that is not there sets no error, so repeating this succeeds.
    if (error) {
        return core::failure("cannot remove " + entryFile().string() + ": " + error.message());
    }
    return {};
}

} // namespace kelvane
