/*
 * Translates between program paths and desktop entry text. Writing a path adds quotes and two
 * layers of backslashes where needed; reading returns values raw, with those layers still in
 * place, so a value read back can be compared directly with a newly made one.
 */
#include "kelvane/app/login/DesktopEntry.h"

#include <sstream>

namespace kelvane {
namespace {

// Any of these forces quotes. The percent sign is not here, as doubling it is enough: /home/100%/K
// becomes /home/100%%/K, unquoted.
constexpr std::string_view reservedCharacters = " \t\"'\\><~|&;$*?#()`";

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

std::expected<std::string, core::Error> desktopEntryExec(const std::filesystem::path& program) {
    const std::string path = program.string();
    for (const char character : path) {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and be
        // refused as control characters.
        if (static_cast<unsigned char>(character) < 0x20 || character == 0x7F) {
            return core::failure("the path " + path + " holds a control character");
        }
    }
    const bool quoted = path.find_first_of(reservedCharacters) != std::string::npos;
    std::string argument = quoted ? "\"" : "";
    for (const char character : path) {
        // Inside quotes these four are escaped with a backslash.
        if (quoted && std::string_view("\"`$\\").find(character) != std::string_view::npos) {
            argument += '\\';
        }
        // A literal percent sign is doubled, or it would read as a field code.
        argument += character == '%' ? std::string("%%") : std::string(1, character);
    }
    argument += quoted ? "\"" : "";
    // The value itself is a string: its backslashes are escaped once more.
    std::string value;
    // Thus $ becomes \$ and then \\$, while a backslash in the path ends as four.
    for (const char character : argument) {
        value += character == '\\' ? std::string("\\\\") : std::string(1, character);
    }
    return value;
}

std::map<std::string, std::string, std::less<>> desktopEntryKeys(std::string_view text) {
    std::map<std::string, std::string, std::less<>> keys;
    std::istringstream lines{std::string(text)};
    bool inMainGroup = false;
    for (std::string line; std::getline(lines, line);) {
        const std::string content = trimmed(line);
        if (content.empty() || content.front() == '#') {
            continue;
        }
        if (content.front() == '[') {
            inMainGroup = content == "[Desktop Entry]";
            continue;
        }
        const auto equals = content.find('=');
        if (inMainGroup && equals != std::string::npos) {
            // The split is at the first '=', so a value may hold more of them; emplace keeps the
            // first of repeated keys.
            keys.emplace(trimmed(content.substr(0, equals)), trimmed(content.substr(equals + 1)));
        }
    }
    return keys;
}

} // namespace kelvane
