// How to reach a given Tockwell, read from its bundle's Info.json: the launch argument that
// says the desklet started it, and the control socket it listens on.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelvane {

inline constexpr const char* tockwellBundleIdentifier = "local.chronelle.clock";

struct TockwellControl {
    std::string argument;
    std::string socketName;

    friend bool operator==(const TockwellControl&, const TockwellControl&) = default;
};

// "TockwellVoderControl" an integer above 0: "--desklet" and "tockwell-control.sock"; else
// "KelvaneDeskletLaunch" true: "--kelvane-desklet" and "kelvane-tockwell.sock"; else none, as
// for a folder that is no bundle.
std::optional<TockwellControl> tockwellControl(const std::optional<std::filesystem::path>& bundle);

} // namespace kelvane
