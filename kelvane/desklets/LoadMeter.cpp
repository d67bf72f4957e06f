/*
 * Turns running counters into a CPU share and network rates by comparing a sample with the one
 * before. sample() leaves its counters behind for the next call, so the first one has no CPU share
 * and no rates, while the memory share needs no history. Network counters are kept just for the
 * interfaces accepted in the latest round, and the list of interfaces is reread at intervals
 * rather than for each sample.
 */
#include "kelvane/desklets/LoadMeter.h"

#include "kelvane/shared/KelvaneLanguage.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace kelvane {
namespace {

constexpr double interfaceListSeconds = 10;
constexpr double wrapSpan = 4294967296.0; // 2^32
constexpr double rateCap = 1.25e9;        // bytes per second
constexpr std::size_t idleTick = 3;
constexpr std::size_t ioWaitTick = 4;

std::string displayTitle(InterfaceKind kind) {
    return kind == InterfaceKind::wifi ? kelvaneText("WLAN", "Wi-Fi") : "Ethernet";
}

} // namespace

// Of 200 ticks passed, 140 idle and 10 waiting for the disk give 1 - 150 / 200 = 0.25. Two equal
// readings give no share, which also avoids dividing by zero.
std::optional<double> cpuShare(const CpuTicks& previous, const CpuTicks& current) {
    double total = 0;
    for (std::size_t index = 0; index < current.ticks.size(); ++index) {
        total += double(current.ticks[index] - previous.ticks[index]);
    }
    if (total <= 0) {
        return std::nullopt;
    }
    // Waiting for the disk is idle time too.
    const double idle = double(current.ticks[idleTick] - previous.ticks[idleTick]) +
                        double(current.ticks[ioWaitTick] - previous.ticks[ioWaitTick]);
    return 1 - idle / total;
}

std::optional<double> byteRate(std::uint64_t previous, std::uint64_t current, double seconds) {
    if (seconds <= 0) {
        return std::nullopt;
    }
    if (current >= previous) {
        return double(current - previous) / seconds;
    }
    // A fall beyond a 32-bit wrap (a reset interface) would give a negative rate: none.
    const double wrapped = (double(current) - double(previous) + wrapSpan) / seconds;
    // A wrap from 4294967000 to 704 in 2 seconds is 1000 bytes, so 500 per second. A fall from
    // 1000000 to 0 in the same time would come to over 2 billion per second, beyond the cap, and
    // gives no rate.
    if (wrapped < 0 || wrapped >= rateCap) {
        return std::nullopt;
    }
    return wrapped;
}

LoadMeter::LoadMeter(LoadSources& loadSources, std::function<double()> now)
    : sources(loadSources), secondsNow(std::move(now)) {}

LoadSample LoadMeter::sample() {
    LoadSample result;
    result.cpu = cpu();
    result.memory = sources.memoryShare();
    result.networks = networkRates();
    return result;
}

std::optional<double> LoadMeter::cpu() {
    const auto ticks = sources.cpuTicks();
    if (!ticks) {
        return std::nullopt;
    }
    // A failed reading has returned above and left the earlier ticks in place, so the next share
    // spans the longer time.
    const auto previous = std::exchange(previousCPU, ticks);
    return previous ? cpuShare(*previous, *ticks) : std::nullopt;
}

std::vector<NetworkSample> LoadMeter::networkRates() {
    const std::map<std::string, LinkCounters> current = sources.linkCounters();
    if (current.empty()) {
        previousNetwork.clear();
        return {};
    }
    const double now = secondsNow();
    if (now - interfacesRead >= interfaceListSeconds) {
        interfacesRead = now;
        interfaceList = sources.interfaces();
    }
    std::map<std::string, NetworkCounters> next;
    std::vector<NetworkSample> samples;
    for (const NetworkInterface& interface : interfaceList) {
        const auto found = current.find(interface.name);
        if (found == current.end() || next.contains(interface.name) ||
            !sources.linkIsActive(interface.name)) {
            continue;
        }
        next[interface.name] = NetworkCounters{found->second, now};
        NetworkSample sample{interface.name, displayTitle(interface.kind), {}, {}};
        // An interface without earlier counters is still listed, with both rates empty until the
        // next sample.
        if (const auto previous = previousNetwork.find(interface.name);
            previous != previousNetwork.end() && now > previous->second.time) {
            const double seconds = now - previous->second.time;
            sample.receive =
                byteRate(previous->second.counters.received, found->second.received, seconds);
            sample.send = byteRate(previous->second.counters.sent, found->second.sent, seconds);
        }
        samples.push_back(std::move(sample));
    }
    // Replaced, not merged: an interface that was missing or inactive in this round loses its
    // counters and starts again without a rate when it returns.
    previousNetwork = std::move(next);
    std::ranges::sort(samples, [](const NetworkSample& left, const NetworkSample& right) {
        return std::tie(left.title, left.name) < std::tie(right.title, right.name);
    });
    return samples;
}

} // namespace kelvane
