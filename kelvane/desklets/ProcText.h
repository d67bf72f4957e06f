// Strict readers of the small text files Linux describes itself in: /proc/stat, /proc/meminfo,
// /proc/cpuinfo, /proc/net/route and ipv6_route, /etc/os-release, /etc/machine-info and the
// CPU ranges of sysfs. A line that does not parse is skipped; nothing is guessed.
#pragma once

#include "kelvane/desklets/LoadSources.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

// The aggregate "cpu" line; absent when it is missing or has fewer than four counters.
std::optional<CpuTicks> parseCpuTicks(std::string_view procStat);

// Every "Name: value kB" line of /proc/meminfo, in bytes.
std::map<std::string, std::uint64_t, std::less<>> parseMemInfo(std::string_view memInfo);
// (MemTotal − MemAvailable) ÷ MemTotal.
std::optional<double>
usedMemoryShare(const std::map<std::string, std::uint64_t, std::less<>>& memory);

// KEY=value lines with optional shell quoting, as os-release and machine-info have them.
std::map<std::string, std::string, std::less<>> parseKeyValueFile(std::string_view text);

// The first "model name" of /proc/cpuinfo.
std::optional<std::string> parseCpuModel(std::string_view cpuInfo);

// How many CPUs a sysfs range list names ("0-3,5,7-8" is 7).
std::optional<int> parseCpuCount(std::string_view ranges);

// The interface of the default route with the lowest metric, from /proc/net/route.
std::optional<std::string> parseDefaultRouteInterface(std::string_view route);
// The same from /proc/net/ipv6_route (destination ::/0).
std::optional<std::string> parseIpv6DefaultRouteInterface(std::string_view route);

// The first number of /proc/uptime, in seconds.
std::optional<double> parseUptime(std::string_view uptime);

} // namespace kelvane
