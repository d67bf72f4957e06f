// Turns the machine's counters into one LoadSample a second: the CPU's busy share since the
// previous sample, the memory in use, and each active Wi-Fi and Ethernet link's byte rates.
// Keeps its previous counters across samples (and across hiding the load desklet).
#pragma once

#include "kelvane/desklets/LoadSample.h"
#include "kelvane/desklets/LoadSources.h"

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kelvane {

// 1 − idle share over the ticks between two readings (counters wrap); none without ticks.
std::optional<double> cpuShare(const CpuTicks& previous, const CpuTicks& current);

// Bytes per second between two counter readings. A counter that fell is taken to have
// wrapped at 2^32 and kept only below 1.25 × 10^9 bytes per second.
std::optional<double> byteRate(std::uint64_t previous, std::uint64_t current, double seconds);

class LoadMeter {
public:
    // secondsNow: a monotonic clock (the system's uptime will do).
    LoadMeter(LoadSources& sources, std::function<double()> secondsNow);

    LoadSample sample();

    std::optional<double> cpu();
    std::vector<NetworkSample> networkRates();

private:
    struct NetworkCounters {
        LinkCounters counters;
        double time = 0;
    };

    LoadSources& sources;
    std::function<double()> secondsNow;
    std::optional<CpuTicks> previousCPU;
    std::map<std::string, NetworkCounters> previousNetwork;
    std::vector<NetworkInterface> interfaceList;
    double interfacesRead = -std::numeric_limits<double>::infinity();
};

} // namespace kelvane
