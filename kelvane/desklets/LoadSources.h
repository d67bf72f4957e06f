// Where the load meter reads the machine's counters: the kernel's CPU ticks, the memory in
// use, the physical network interfaces and their byte counters. Linux reads them from /proc
// and /sys; tests script them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kelvane {

// The ticks of the "cpu" line of /proc/stat: user, nice, system, idle, iowait, irq, softirq,
// steal.
struct CpuTicks {
    std::array<std::uint64_t, 8> ticks{};

    friend bool operator==(const CpuTicks&, const CpuTicks&) = default;
};

enum class InterfaceKind { wifi, ethernet };

struct NetworkInterface {
    std::string name;
    InterfaceKind kind = InterfaceKind::ethernet;

    friend bool operator==(const NetworkInterface&, const NetworkInterface&) = default;
};

// Bytes received and sent so far by one interface.
struct LinkCounters {
    std::uint64_t received = 0;
    std::uint64_t sent = 0;

    friend bool operator==(const LinkCounters&, const LinkCounters&) = default;
};

class LoadSources {
public:
    virtual ~LoadSources() = default;
    virtual std::optional<CpuTicks> cpuTicks() = 0;
    // The share of memory in use, 0…1.
    virtual std::optional<double> memoryShare() = 0;
    // The Wi-Fi and Ethernet interfaces of the machine, by name; never loopback, bridges,
    // tunnels or other virtual interfaces.
    virtual std::vector<NetworkInterface> interfaces() = 0;
    // The counters of every interface that is up and running.
    virtual std::map<std::string, LinkCounters> linkCounters() = 0;
    // Whether the interface has a link (a cable, an associated access point).
    virtual bool linkIsActive(const std::string& name) = 0;
};

} // namespace kelvane
