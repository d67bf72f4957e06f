// The seventeen facts of the system desklet: what they are made from (each part absent when
// its source fails) and the labelled texts they become in the current language.
#pragma once

#include "platform/desktop/Screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvane {

struct Fact {
    std::string label;
    std::string value;

    friend bool operator==(const Fact&, const Fact&) = default;
};

enum class Appearance { light, dark };

struct VolumeSpace {
    std::uint64_t availableBytes = 0;
    std::uint64_t totalBytes = 0;
};

struct SystemFactValues {
    std::optional<std::string> systemName;    // os-release NAME
    std::optional<std::string> systemVersion; // VERSION_ID
    std::optional<std::string> systemBuild;   // BUILD_ID
    std::optional<std::string> model;
    std::optional<std::string> computerName;
    std::optional<std::string> processor;
    std::optional<int> logicalCores;
    std::optional<std::string> graphics;
    std::optional<std::uint64_t> memoryBytes;
    std::optional<std::uint64_t> swapUsedBytes;
    std::optional<VolumeSpace> homeVolume;
    std::optional<desktop::Screen> screen;
    std::optional<std::string> primaryInterface;
    std::optional<std::string> primaryAddress;
    std::optional<std::string> kernelRelease;
    std::optional<std::string> loginShell; // the path from the user database
    Appearance appearance = Appearance::light;
    std::optional<std::string> locale; // such as "de_DE"
    std::optional<double> uptimeSeconds;
};

// Always seventeen, in the desklet's order; "–" or the fact's own fallback text for what is
// absent.
std::vector<Fact> systemFactList(const SystemFactValues& values);

// "eth0 · 192.168.1.20", "eth0", or the text for no default connection.
std::string primaryNetworkText(const std::optional<std::string>& interface,
                               const std::optional<std::string>& address);

// "2560 × 1440 · 60 Hz" from the screen's mode; its frame times its scale without a mode.
std::string resolutionText(const desktop::Screen& screen);

} // namespace kelvane
