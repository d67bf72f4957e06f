/*
 * Opens a bundle folder and picks the launch argument and socket name from two keys of its info,
 * trying the integer key before the boolean one.
 */
#include "kelvane/desklets/tockwell/TockwellControl.h"

#include "platform/core/Bundle.h"

namespace kelvane {

std::optional<TockwellControl> tockwellControl(const std::optional<std::filesystem::path>& folder) {
    if (!folder) {
        return std::nullopt;
    }
    const auto bundle = core::Bundle::open(*folder);
    if (!bundle) {
        return std::nullopt;
    }
    const core::Json& info = bundle->info();
    // The type is checked before the value is read, so a string or a 0 counts as if the key were
    // absent and the next key is tried.
    if (const auto voder = info.find("TockwellVoderControl");
        voder != info.end() && voder->is_number_integer() && voder->get<std::int64_t>() > 0) {
        return TockwellControl{"--desklet", "tockwell-control.sock"};
    }
    if (const auto launch = info.find("KelvaneDeskletLaunch");
        launch != info.end() && launch->is_boolean() && launch->get<bool>()) {
        return TockwellControl{"--kelvane-desklet", "kelvane-tockwell.sock"};
    }
    return std::nullopt;
}

} // namespace kelvane
