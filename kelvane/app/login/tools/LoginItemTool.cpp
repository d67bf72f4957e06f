// kelvane-login-item on|off|status KELVANE_BUNDLE: what the settings' "Start at login"
// checkbox does, from the command line (for tests and for scripts until the settings
// window has the checkbox). Prints the status afterwards: enabled, not registered or not
// found; exit 1 when the change failed.
#include "kelvane/app/login/XdgLoginItem.h"
#include "platform/core/Paths.h"

#include <cstdio>
#include <string_view>

namespace {

const char* statusText(kelvane::LoginItemStatus status) {
    switch (status) {
    case kelvane::LoginItemStatus::enabled:
        return "enabled";
    case kelvane::LoginItemStatus::notRegistered:
        return "not registered";
    case kelvane::LoginItemStatus::notFound:
        return "not found";
    }
    return "unknown";
}

} // namespace

int main(int count, char** arguments) {
    const std::string_view command = count == 3 ? arguments[1] : "";
    if (command != "on" && command != "off" && command != "status") {
        std::fprintf(stderr, "usage: kelvane-login-item on|off|status KELVANE_BUNDLE\n");
        return 2;
    }
    const std::filesystem::path bundle = arguments[2];
    kelvane::XdgLoginItem item(core::Paths::fromProcessEnvironment().autostart(),
                               bundle / "Contents/Library/LoginItems/KelvaneLogin.app/Contents/"
                                        "bin/KelvaneLogin");
    int status = 0;
    if (command != "status") {
        const auto changed = command == "on" ? item.registerItem() : item.unregisterItem();
        if (!changed) {
            std::fprintf(stderr, "kelvane-login-item: %s\n", changed.error().message.c_str());
            status = 1;
        }
    }
    std::printf("%s\n", statusText(item.status()));
    return status;
}
