/*
 * Turns byte counts and uptimes into short texts in the current language. A byte count is divided
 * down to a fitting unit, moved up once more if rounding would reach the next one, and then
 * written with the digits that fractionDigits allows for that unit. An uptime is split into days,
 * hours and minutes and cut to at most two neighbouring parts. The functions keep no state between
 * calls.
 */
#include "kelvane/desklets/FactTexts.h"

#include "kelvane/shared/KelvaneLanguage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace kelvane {
namespace {

constexpr std::array<const char*, 7> units{"bytes", "KB", "MB", "GB", "TB", "PB", "EB"};

// Kilobytes without, megabytes with one and larger units with two fraction digits; trailing
// zeros are left out.
int fractionDigits(std::size_t unit) {
    return unit <= 1 ? 0 : unit == 2 ? 1 : 2;
}

std::string decimalText(double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    std::string text = buffer;
    // Without a decimal point the zeros belong to the number: "100" must stay, while "1.50"
    // becomes "1.5" and "2.00" becomes "2".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    if (!KelvaneLanguage::english()) {
        std::ranges::replace(text, '.', ',');
    }
    return text;
}

} // namespace

std::string byteCountText(std::uint64_t bytes, ByteCountStyle style) {
    if (bytes == 1) {
        return kelvaneText("1 Byte", "1 byte");
    }
    const double base = style == ByteCountStyle::memory ? 1024 : 1000;
    double value = double(bytes);
    std::size_t unit = 0;
    while (value >= base && unit + 1 < units.size()) {
        value /= base;
        ++unit;
    }
    // Rounding may reach the next unit (1023.99 KB is 1 MB).
    const double factor = std::pow(10, fractionDigits(unit));
    // In the file style 999.96 MB rounds to 1000.0, so it becomes 0.99996 GB, which the two digits
    // of the new unit print as "1 GB".
    if (std::round(value * factor) / factor >= base && unit + 1 < units.size()) {
        value /= base;
        ++unit;
    }
    const std::string unitText =
        unit == 0 ? kelvaneText("Byte", "bytes") : std::string(units[unit]);
    return decimalText(value, fractionDigits(unit)) + " " + unitText;
}

std::string uptimeText(std::uint64_t seconds) {
    const std::uint64_t minutes = seconds / 60;
    // 183600 seconds are 3060 minutes: 2 days, 3 hours and 0 minutes, hence "2d 3h".
    const std::array<std::uint64_t, 3> amounts{minutes / 1440, minutes / 60 % 24, minutes % 60};
    const std::array<const char*, 3> german{" T", " Std.", " Min."};
    const std::array<const char*, 3> english{"d", "h", "m"};
    // The largest unit that is not zero and the one below it, when that is not zero either.
    std::vector<std::string> parts;
    for (std::size_t index = 0; index < amounts.size(); ++index) {
        if (amounts[index] == 0) {
            // A zero after the first part ends the text: 1 day, 0 hours and 5 minutes give "1d",
            // not "1d 5m".
            if (!parts.empty()) {
                break;
            }
            continue;
        }
        parts.push_back(std::to_string(amounts[index]) +
                        kelvaneText(german[index], english[index]));
        if (parts.size() == 2) {
            break;
        }
    }
    if (parts.empty()) {
        return kelvaneText("0 Min.", "0m");
    }
    const std::string separator = kelvaneText(", ", " ");
    return parts.size() == 1 ? parts[0] : parts[0] + separator + parts[1];
}

} // namespace kelvane
