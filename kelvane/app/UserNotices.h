// The few notices a user must act on, raised as desktop notifications once per condition in
// a run; the status line and the log carry them every time they arise.
#pragma once

#include "platform/desktop/Notifications.h"

#include <filesystem>
#include <set>
#include <string>

namespace kelvane {

enum class UserNotice { noCompositor, noTray, settingsDamaged };

class UserNotices {
public:
    explicit UserNotices(desktop::Notifications& sender) : notifications(sender) {}

    // Sends the notice with this text, unless this condition was raised before in this run.
    void raise(UserNotice notice, const std::string& text);

private:
    desktop::Notifications& notifications;
    std::set<UserNotice> raised;
};

// The status text for a settings file that was damaged and kept aside as `copy`.
std::string damagedSettingsNotice(const std::filesystem::path& copy);

} // namespace kelvane
