/*
 * Rewrites text byte by byte so that control characters become visible escapes. Other bytes are
 * copied unchanged, which keeps UTF-8 letters intact.
 */
#include "platform/core/Text.h"

#include <cstdio>

namespace core {
namespace {

std::string hexEscape(const char* format, unsigned value) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, format, value);
    return escaped;
}

} // namespace

std::string escapedForLog(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto byte = static_cast<unsigned char>(text[index]);
        const auto next =
            index + 1 < text.size() ? static_cast<unsigned char>(text[index + 1]) : 0U;
        if (byte == '\\') {
            escaped += "\\\\";
        } else if (byte == '\n') {
            escaped += "\\n";
        } else if (byte == '\r') {
            escaped += "\\r";
        } else if (byte == '\t') {
            escaped += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            escaped += hexEscape("\\x%02x", byte);
        } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
            // UTF-8 writes U+0080 to U+009F as 0xc2 and a byte equal to the code point, so next is
            // printed directly and then skipped.
            escaped += hexEscape("\\u%04x", next);
            ++index;
        } else {
            escaped += static_cast<char>(byte);
        }
    }
    return escaped;
}

} // namespace core
