// The autostart entry's Exec for a program path of any bytes: it is refused, or it is one
// line that the entry reader gives back unchanged and that the desktop entry format's two
// unescaping layers (strings, then quoting) turn back into exactly that path.
#include "fuzz/FuzzSupport.h"
#include "kelvane/app/login/DesktopEntry.h"
#include "kelvane/app/login/XdgLoginItem.h"

#include <optional>

namespace {

// The string layer: \s \n \t \r \\.
std::optional<std::string> unescapedString(std::string_view value) {
    std::string text;
    for (std::size_t index = 0; index < value.size(); ++index) {
        if (value[index] != '\\') {
            text += value[index];
            continue;
        }
        if (++index == value.size()) {
            return std::nullopt;
        }
        switch (value[index]) {
        case 's':
            text += ' ';
            break;
        case 'n':
            text += '\n';
            break;
        case 't':
            text += '\t';
            break;
        case 'r':
            text += '\r';
            break;
        case '\\':
            text += '\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return text;
}

// A literal percent sign is written "%%"; a lone one would be a field code.
std::optional<std::string> withoutFieldCodes(std::string_view word) {
    std::string text;
    for (std::size_t index = 0; index < word.size(); ++index) {
        if (word[index] == '%' && (++index == word.size() || word[index] != '%')) {
            return std::nullopt;
        }
        text += word[index];
    }
    return text;
}

// The Exec layer for a command of one word: bare, or in double quotes with \" \` \$ \\.
std::optional<std::string> unquotedWord(std::string_view command) {
    constexpr std::string_view escaped = "\"`$\\";
    if (command.empty() || command.front() != '"') {
        return command.find_first_of(" \t\n\"'\\><~|&;$*?#()`") == std::string_view::npos
                   ? withoutFieldCodes(command)
                   : std::nullopt;
    }
    if (command.size() < 2 || command.back() != '"') {
        return std::nullopt;
    }
    std::string word;
    const std::string_view inside = command.substr(1, command.size() - 2);
    for (std::size_t index = 0; index < inside.size(); ++index) {
        if (inside[index] == '\\' && index + 1 < inside.size() &&
            escaped.find(inside[index + 1]) != std::string_view::npos) {
            ++index;
        } else if (escaped.find(inside[index]) != std::string_view::npos) {
            return std::nullopt;
        }
        word += inside[index];
    }
    return withoutFieldCodes(word);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path program = "/" + std::string(fuzzing::text(data, size));
    const auto exec = kelvane::desktopEntryExec(program);
    if (!exec) {
        return 0;
    }
    fuzzing::check(exec->find('\n') == std::string::npos && exec->find('\r') == std::string::npos,
                   "the Exec is one line");
    const auto entry = kelvane::XdgLoginItem(fuzzing::scratchFolder(), program).entryText();
    fuzzing::check(entry.has_value(), "an entry is written for a program that has an Exec");
    const auto keys = kelvane::desktopEntryKeys(*entry);
    const auto read = keys.find("Exec");
    fuzzing::check(read != keys.end() && read->second == *exec, "the entry gives its Exec back");
    const auto command = unescapedString(*exec);
    const auto word = command ? unquotedWord(*command) : std::nullopt;
    fuzzing::check(word == program.string(), "the Exec runs exactly that program");
    return 0;
}
