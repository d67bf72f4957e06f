/*
 * Reads CPU ticks, the memory share and the network interfaces from the files the kernel keeps
 * under /proc and /sys. The two /proc files go to the parsers as read; network values come through
 * netText, one small file per value, and are cut to their first line before they are compared or
 * parsed. A value that cannot be read comes back absent or leaves its interface out. No counters
 * are kept between calls, so working out rates is up to the caller.
 */
#include "kelvane/desklets/LinuxLoadSources.h"

#include "kelvane/desklets/ProcText.h"
#include "platform/core/Files.h"

#include <algorithm>
#include <charconv>

namespace kelvane {
namespace {

constexpr std::size_t statLimitBytes = 1024 * 1024;
constexpr std::size_t smallFileLimitBytes = 64 * 1024;
constexpr std::size_t sysfsValueLimitBytes = 4096;
constexpr unsigned interfaceUp = 0x1;
constexpr std::string_view ethernetLinkType = "1";

std::string_view firstLine(std::string_view text) {
    return text.substr(0, text.find('\n'));
}

std::optional<std::uint64_t> counter(std::optional<std::string> text) {
    if (!text) {
        return std::nullopt;
    }
    // The whole line must be a decimal number: from_chars stops at the first foreign character, so
    // "12x" ends early and is refused, and a value beyond 64 bits sets the error.
    const std::string_view digits = firstLine(*text);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<unsigned> hexFlags(std::optional<std::string> text) {
    if (!text) {
        return std::nullopt;
    }
    std::string_view digits = firstLine(*text);
    // from_chars takes no "0x" prefix even in base 16 and would stop at the x, so "0x1003" is
    // parsed as "1003".
    if (digits.starts_with("0x")) {
        digits.remove_prefix(2);
    }
    unsigned value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

LinuxLoadSources::LinuxLoadSources(std::filesystem::path rootFolder)
    : root(std::move(rootFolder)) {}

std::optional<std::string> LinuxLoadSources::netText(const std::string& name,
                                                     const std::string& entry) const {
    const auto text = core::readFile(netFolder() / name / entry, sysfsValueLimitBytes);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<CpuTicks> LinuxLoadSources::cpuTicks() {
    const auto text = core::readFile(root / "proc/stat", statLimitBytes);
    return text ? parseCpuTicks(*text) : std::nullopt;
}

std::optional<double> LinuxLoadSources::memoryShare() {
    const auto text = core::readFile(root / "proc/meminfo", smallFileLimitBytes);
    return text ? usedMemoryShare(parseMemInfo(*text)) : std::nullopt;
}

std::vector<NetworkInterface> LinuxLoadSources::interfaces() {
    std::vector<NetworkInterface> result;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop, and so an empty
    // list, instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(netFolder(), error)) {
        const std::string name = entry.path().filename().string();
        const std::filesystem::path folder = entry.path();
        std::error_code ignored;
        // Loopback, bridges, tunnels, veth pairs and the like have no device behind them.
        if (!std::filesystem::exists(folder / "device", ignored)) {
            continue;
        }
        // Tested before the link type because Wi-Fi interfaces commonly report the Ethernet type
        // too and would be listed as Ethernet.
        if (std::filesystem::exists(folder / "wireless", ignored) ||
            std::filesystem::exists(folder / "phy80211", ignored)) {
            result.push_back({name, InterfaceKind::wifi});
            continue;
        }
        const auto type = netText(name, "type");
        const bool ethernet = type && firstLine(*type) == ethernetLinkType;
        if (ethernet && !std::filesystem::exists(folder / "bridge", ignored) &&
            !std::filesystem::exists(folder / "bonding", ignored)) {
            result.push_back({name, InterfaceKind::ethernet});
        }
    }
    // Directory order is unspecified; sorting keeps the order the same from one call to the next.
    std::ranges::sort(result, {}, &NetworkInterface::name);
    return result;
}

std::map<std::string, LinkCounters> LinuxLoadSources::linkCounters() {
    std::map<std::string, LinkCounters> result;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(netFolder(), error)) {
        const std::string name = entry.path().filename().string();
        // sysfs shows the administrative flags only; the kernel calls an interface running
        // when its operational state is up or not reported.
        const auto flags = hexFlags(netText(name, "flags"));
        const auto state = netText(name, "operstate");
        const bool running = state && (firstLine(*state) == "up" || firstLine(*state) == "unknown");
        // The flags are a bit set: 0x1003 & 0x1 is 1, so that interface is up. Missing or
        // malformed flags leave the interface out.
        if (!flags || !(*flags & interfaceUp) || !running) {
            continue;
        }
        const auto received = counter(netText(name, "statistics/rx_bytes"));
        const auto sent = counter(netText(name, "statistics/tx_bytes"));
        // Both directions or none: an interface with one unreadable counter is left out rather
        // than given a false zero.
        if (received && sent) {
            result[name] = LinkCounters{*received, *sent};
        }
    }
    return result;
}

bool LinuxLoadSources::linkIsActive(const std::string& name) {
    const auto state = netText(name, "operstate");
    if (!state) {
        return false;
    }
    const std::string_view operstate = firstLine(*state);
    if (operstate == "up") {
        return true;
    }
    // A state such as "down" or "dormant" settles it; the carrier is asked just for "unknown".
    if (operstate != "unknown") {
        return false;
    }
    const auto carrier = netText(name, "carrier");
    return carrier && firstLine(*carrier) == "1";
}

} // namespace kelvane
