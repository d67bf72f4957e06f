/*
 * Compares escapedForLog with a table of texts, in which control characters and backslashes become
 * visible escapes.
 */
#include "platform/core/Text.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(EscapedForLogTest, ControlCharactersBecomeEscapesAndLettersStay) {
    // c2 9b is the control character U+009B in UTF-8. Its literal is split because 31 would
    // otherwise count as further hex digits.
    const std::pair<std::string, std::string> cases[] = {
        {"Wake up", "Wake up"},
        {"Aufstehen ☀ Größe", "Aufstehen ☀ Größe"},
        {"two\nlines\r\tend", "two\\nlines\\r\\tend"},
        {"\x1b[2Jcleared", "\\x1b[2Jcleared"},
        {"bell\x07 del\x7f", "bell\\x07 del\\x7f"},
        {"c1 \xc2\x9b"
         "31m",
         "c1 \\u009b31m"},
        {"back\\slash", "back\\\\slash"},
        {"cut \xc2", "cut \xc2"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(escapedForLog(text), expected) << text;
    }
}

} // namespace
} // namespace core
