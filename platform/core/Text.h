// Small operations on plain text shared by the settings readers and the log.
#pragma once

#include <string>
#include <string_view>

namespace core {

// The text without the ASCII white space at both ends.
constexpr std::string_view trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(whiteSpace);
    return text.substr(first, last - first + 1);
}

// Text from outside (an alarm's label, say) as one harmless log line: control characters,
// also the C1 ones a terminal acts on, and the backslash become escapes ("\n", "\x1b",
// "\u009b", "\\"); everything else, other languages' letters too, stays.
std::string escapedForLog(std::string_view text);

} // namespace core
