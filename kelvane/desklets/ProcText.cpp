/*
 * Turns the text of Linux's own status files into typed values without opening any file itself: a
 * caller passes in the content and gets values, or nothing, back. The content is cut into lines
 * and fields by the helpers at the top, and fields become numbers through number or decimal, which
 * accept a field only when all of it parses. Those pieces are views into the caller's text, while
 * the results are copied out and may outlive it. The parsers keep no state between calls, and the
 * one link among them is that usedMemoryShare works on a map such as parseMemInfo returns.
 */
#include "kelvane/desklets/ProcText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace kelvane {
namespace {

// Idle is the fourth counter, so a shorter line could not give an idle share.
constexpr std::size_t minimumCpuCounters = 4;
// Start value for the lowest-metric searches. The first usable route is admitted by the !best
// test, so even a route with this very metric is found.
constexpr std::uint64_t noMetric = std::numeric_limits<std::uint64_t>::max();

// Keeps empty parts between separators but not after the last one: "a,,b" gives three parts,
// "a,b," only two, and empty text none. The parts point into text and are valid only as long as it
// is.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const auto end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return parts;
}

// A run of blanks counts as one gap, so "cpu  10 20" gives three words despite its double space.
// Newlines do not separate words; lines must be split first.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    while (start < line.size()) {
        start = line.find_first_not_of(" \t", start);
        if (start == std::string_view::npos) {
            break;
        }
        // For the last word end is npos. The length passed to substr is then at least what
        // remains, and substr stops at the end of the line.
        const auto end = line.find_first_of(" \t", start);
        result.push_back(line.substr(start, end - start));
        start = end == std::string_view::npos ? line.size() : end;
    }
    return result;
}

// A newline is not among the trimmed characters, which matters to parseCpuCount.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Demands that the whole text is the number: "12kB", " 12" and an empty text fail, and so does a
// value too large for Number. With base 16 the digits must come without a "0x" prefix.
template <typename Number> std::optional<Number> number(std::string_view text, int base = 10) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> decimal(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan" as numbers, hence the finite check.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Undoes the double or single quotes and backslash escapes of a shell-style value.
std::optional<std::string> unquoted(std::string_view value) {
    if (value.empty()) {
        return std::string();
    }
    const char quote = value.front();
    if (quote != '"' && quote != '\'') {
        return std::string(value);
    }
    // The size check catches a lone quote, which is its own first and last character and would
    // make size() - 2 wrap around.
    if (value.size() < 2 || value.back() != quote) {
        return std::nullopt;
    }
    value = value.substr(1, value.size() - 2);
    std::string result;
    for (std::size_t index = 0; index < value.size(); ++index) {
        // Only double quotes have escapes: "a\"b" becomes a"b, while a backslash in single quotes
        // stays. A backslash with nothing after it is kept as it is.
        if (quote == '"' && value[index] == '\\' && index + 1 < value.size()) {
            ++index;
        }
        result.push_back(value[index]);
    }
    return result;
}

} // namespace

std::optional<CpuTicks> parseCpuTicks(std::string_view procStat) {
    for (std::string_view line : split(procStat, '\n')) {
        const auto fields = words(line);
        // The exact comparison passes over the per-core lines "cpu0", "cpu1" and so on.
        if (fields.empty() || fields[0] != "cpu") {
            continue;
        }
        CpuTicks ticks;
        std::size_t count = 0;
        // Numbers past the eighth are ignored, and counters missing after the fourth stay 0. An
        // unreadable one among the first eight discards the whole reading, since its neighbours
        // alone would give a wrong share.
        for (std::size_t index = 1; index < fields.size() && count < ticks.ticks.size(); ++index) {
            const auto value = number<std::uint64_t>(fields[index]);
            if (!value) {
                return std::nullopt;
            }
            ticks.ticks[count++] = *value;
        }
        if (count < minimumCpuCounters) {
            return std::nullopt;
        }
        return ticks;
    }
    return std::nullopt;
}

std::map<std::string, std::uint64_t, std::less<>> parseMemInfo(std::string_view memInfo) {
    std::map<std::string, std::uint64_t, std::less<>> values;
    for (std::string_view line : split(memInfo, '\n')) {
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        const auto fields = words(line.substr(colon + 1));
        // Lines without a unit, such as the huge page counts, are not sizes and are left out.
        if (fields.size() != 2 || fields[1] != "kB") {
            continue;
        }
        const auto kilobytes = number<std::uint64_t>(fields[0]);
        // Checked before multiplying, so that the product cannot wrap. If a name appears twice,
        // emplace keeps the first value.
        if (kilobytes && *kilobytes <= std::numeric_limits<std::uint64_t>::max() / 1024) {
            values.emplace(std::string(line.substr(0, colon)), *kilobytes * 1024);
        }
    }
    return values;
}

std::optional<double>
usedMemoryShare(const std::map<std::string, std::uint64_t, std::less<>>& memory) {
    const auto total = memory.find("MemTotal");
    const auto available = memory.find("MemAvailable");
    if (total == memory.end() || available == memory.end() || total->second == 0) {
        return std::nullopt;
    }
    // Subtracting as doubles lets available exceed total: the result is negative and clamped to 0,
    // where unsigned numbers would wrap to a huge share. With 16 GB total and 4 GB available the
    // share is 0.75.
    const double used = double(total->second) - double(available->second);
    return std::clamp(used / double(total->second), 0.0, 1.0);
}

std::map<std::string, std::string, std::less<>> parseKeyValueFile(std::string_view text) {
    std::map<std::string, std::string, std::less<>> values;
    for (std::string_view line : split(text, '\n')) {
        line = trimmed(line);
        const auto equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos ||
            equals == 0) {
            continue;
        }
        // Only the first "=" separates, so a value may contain more of them. A value with an
        // unclosed quote drops its line, "KEY=" stores an empty text, and the last of several
        // equal keys wins.
        if (const auto value = unquoted(line.substr(equals + 1))) {
            values.insert_or_assign(std::string(line.substr(0, equals)), *value);
        }
    }
    return values;
}

std::optional<std::string> parseCpuModel(std::string_view cpuInfo) {
    for (std::string_view line : split(cpuInfo, '\n')) {
        const auto colon = line.find(':');
        // The name is trimmed because the file pads it with a tab before the colon.
        if (colon == std::string_view::npos || trimmed(line.substr(0, colon)) != "model name") {
            continue;
        }
        const std::string_view model = trimmed(line.substr(colon + 1));
        if (!model.empty()) {
            return std::string(model);
        }
    }
    return std::nullopt;
}

std::optional<int> parseCpuCount(std::string_view ranges) {
    ranges = trimmed(ranges);
    // The newline that ends a sysfs file hides blanks before it from the first trim, so it is
    // removed here and the text is trimmed again below.
    if (!ranges.empty() && ranges.back() == '\n') {
        ranges.remove_suffix(1);
    }
    int count = 0;
    for (std::string_view range : split(trimmed(ranges), ',')) {
        const auto dash = range.find('-');
        const auto first = number<int>(range.substr(0, dash));
        const auto last =
            dash == std::string_view::npos ? first : number<int>(range.substr(dash + 1));
        // One bad range, such as "3-1" or "a", voids the whole list, as a partial count would look
        // like a real one.
        if (!first || !last || *last < *first) {
            return std::nullopt;
        }
        // Both ends are included: "0-3,5,7-8" adds 4, 1 and 2 to make 7.
        count += *last - *first + 1;
    }
    return count > 0 ? std::optional<int>(count) : std::nullopt;
}

std::optional<std::string> parseDefaultRouteInterface(std::string_view route) {
    std::optional<std::string> best;
    std::uint64_t bestMetric = noMetric;
    for (std::string_view line : split(route, '\n')) {
        const auto fields = words(line);
        // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
        if (fields.size() < 8 || fields[1] != "00000000" || fields[7] != "00000000") {
            continue;
        }
        // Flags are hexadecimal in this table but the metric is decimal. The heading line never
        // gets here, because its second word is not eight zeros.
        const auto flags = number<unsigned>(fields[3], 16);
        const auto metric = number<std::uint64_t>(fields[6]);
        constexpr unsigned routeUp = 0x1;
        if (!flags || !(*flags & routeUp) || !metric) {
            continue;
        }
        // With metrics 600 for wlan0 and 100 for eth0, eth0 wins in either order. On a tie the
        // earlier line stays.
        if (!best || *metric < bestMetric) {
            best = std::string(fields[0]);
            bestMetric = *metric;
        }
    }
    return best;
}

std::optional<std::string> parseIpv6DefaultRouteInterface(std::string_view route) {
    std::optional<std::string> best;
    std::uint64_t bestMetric = noMetric;
    const std::string_view anyAddress = "00000000000000000000000000000000";
    for (std::string_view line : split(route, '\n')) {
        const auto fields = words(line);
        // destination, prefix length, source, source length, next hop, metric, refs, use,
        // flags, interface
        if (fields.size() < 10 || fields[0] != anyAddress || fields[1] != "00" ||
            fields[9] == "lo") {
            continue;
        }
        // Unlike in the IPv4 table, the metric is hexadecimal here: "00000064" is 100.
        const auto metric = number<std::uint64_t>(fields[5], 16);
        const auto flags = number<unsigned>(fields[8], 16);
        constexpr unsigned routeUp = 0x1;
        constexpr unsigned routeReject = 0x200;
        // A reject route matches every address only to refuse it, so it does not count as a
        // connection even when it is up.
        if (!metric || !flags || !(*flags & routeUp) || (*flags & routeReject)) {
            continue;
        }
        if (!best || *metric < bestMetric) {
            best = std::string(fields[9]);
            bestMetric = *metric;
        }
    }
    return best;
}

std::optional<double> parseUptime(std::string_view uptime) {
    const auto fields = words(trimmed(uptime));
    if (fields.empty()) {
        return std::nullopt;
    }
    // The first of the file's numbers is used: "4711.25 9000.10" gives 4711.25.
    const auto seconds = decimal(fields[0]);
    return seconds && *seconds >= 0 ? seconds : std::nullopt;
}

} // namespace kelvane
