/*
 * Repairs text byte by byte into valid UTF-8 and cuts it into lines. The repair consumes one valid
 * sequence or one bad byte at a time, so it ends on any input. splitLines returns views into the
 * caller's text, which must outlive them, while lastLines copies its lines into a new string.
 */
#include "tockwell/wake/TextLines.h"

#include <cstdint>

namespace tockwell {
namespace {

// Length of the valid UTF-8 sequence at the start of text, or 0 when it is not valid.
std::size_t validSequenceLength(std::string_view text) {
    // char may be signed, so bytes from 0x80 up would compare as negative without the cast.
    const auto byte = [&](std::size_t index) { return static_cast<std::uint8_t>(text[index]); };
    // The text must not be empty; the caller's loop ensures that.
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint8_t low = 0x80; // bounds of the second byte exclude overlong and surrogate forms
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        // A second byte above 0x8F after 0xF4 would pass U+10FFFF, the last code point.
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off at the end of the text is never read past.
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t index = 2; index < length; ++index) {
        if (byte(index) < 0x80 || byte(index) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::string withInvalidUtf8Replaced(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = validSequenceLength(text);
        if (length == 0) {
            // These are the UTF-8 bytes of U+FFFD. Only one input byte is dropped, so a cut-off E2
            // 82 gives two replacements, and a valid character after a bad byte survives.
            result += "\xEF\xBF\xBD";
            text.remove_prefix(1);
        } else {
            result.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return result;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A "\r" at the very end of the text, with no "\n" after it, is kept. An empty line stays
        // too: "a\n\nb" gives "a", "" and "b".
        if (end != std::string_view::npos && line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

std::string lastLines(std::string_view text, std::size_t count) {
    const std::vector<std::string_view> lines = splitLines(text);
    // The comparison keeps the unsigned subtraction from wrapping. With 12 lines and a count of
    // 10, it starts at index 2.
    const std::size_t first = lines.size() > count ? lines.size() - count : 0;
    std::string joined;
    for (std::size_t index = first; index < lines.size(); ++index) {
        if (index > first) {
            joined += '\n';
        }
        joined.append(lines[index]);
    }
    return joined;
}

} // namespace tockwell
