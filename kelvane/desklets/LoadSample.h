// One second of the machine's load as the load desklet plots it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelvane {

struct NetworkSample {
    std::string name;              // the interface's name, such as "eth0"
    std::string title;             // "WLAN" / "Wi-Fi" or "Ethernet"
    std::optional<double> receive; // bytes per second
    std::optional<double> send;    // bytes per second

    friend bool operator==(const NetworkSample&, const NetworkSample&) = default;
};

struct LoadSample {
    std::optional<double> cpu;    // busy share, 0…1
    std::optional<double> memory; // used share, 0…1
    std::vector<NetworkSample> networks;

    friend bool operator==(const LoadSample&, const LoadSample&) = default;
};

} // namespace kelvane
