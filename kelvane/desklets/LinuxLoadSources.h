// The load meter's counters on Linux: /proc/stat, /proc/meminfo and /sys/class/net, read
// under a root folder (the machine's "/" in the product, a fixture tree in tests).
#pragma once

#include "kelvane/desklets/LoadSources.h"

#include <filesystem>

namespace kelvane {

class LinuxLoadSources final : public LoadSources {
public:
    explicit LinuxLoadSources(std::filesystem::path root = "/");

    std::optional<CpuTicks> cpuTicks() override;
    std::optional<double> memoryShare() override;
    // Interfaces backed by a device: Wi-Fi when sysfs shows its wireless side, Ethernet when
    // its link type is Ethernet and it is no bridge or bond; sorted by name.
    std::vector<NetworkInterface> interfaces() override;
    // Interfaces that are up and running (operational state up or unknown).
    std::map<std::string, LinkCounters> linkCounters() override;
    // operstate "up"; where the driver reports no state ("unknown"), the carrier.
    bool linkIsActive(const std::string& name) override;

private:
    std::filesystem::path netFolder() const { return root / "sys/class/net"; }
    std::optional<std::string> netText(const std::string& name, const std::string& entry) const;

    std::filesystem::path root;
};

} // namespace kelvane
