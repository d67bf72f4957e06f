/*
 * Checks the text clean-up used on lines of output: replacing invalid UTF-8, splitting into lines
 * and keeping the last few.
 */
#include "tockwell/wake/TextLines.h"

#include <gtest/gtest.h>

namespace tockwell {
namespace {

TEST(TextLines, ReplacesEveryInvalidUtf8Sequence) {
    struct Case {
        std::string input;
        std::string expected;
    };
    // EF BF BD is U+FFFD, the replacement character. A cut-off "\xC3" gives one, while the
    // overlong, surrogate and out-of-range sequences give one for each byte. The last case passes
    // its length because a plain C string would end at the nul.
    const Case cases[] = {
        {"plain", "plain"},
        {"Gr\xC3\xBC\xC3\x9F \xE2\x98\x80 \xF0\x9F\x94\x94",
         "Gr\xC3\xBC\xC3\x9F \xE2\x98\x80 \xF0\x9F\x94\x94"},
        {"a\xFFz", "a\xEF\xBF\xBDz"},
        {"\xC3", "\xEF\xBF\xBD"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                 // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                 // surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // past U+10FFFF
        {std::string("nul\0ok", 6), std::string("nul\0ok", 6)},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(withInvalidUtf8Replaced(item.input), item.expected) << item.input;
    }
}

TEST(TextLines, SplitsAtLineEndsAndDropsCarriageReturnsBeforeThem) {
    EXPECT_EQ(splitLines("a\nb\r\nc"), (std::vector<std::string_view>{"a", "b", "c"}));
    EXPECT_EQ(splitLines("a\n\nb\n"), (std::vector<std::string_view>{"a", "", "b"}));
    // A carriage return is dropped only before a line feed, so this one stays.
    EXPECT_EQ(splitLines("end\r"), (std::vector<std::string_view>{"end\r"}));
    EXPECT_TRUE(splitLines("").empty());
}

TEST(TextLines, KeepsTheLastLines) {
    // The limit may exceed the number of lines, and the result has no final line end.
    EXPECT_EQ(lastLines("1\n2\n3\n", 10), "1\n2\n3");
    EXPECT_EQ(lastLines("1\r\n2\r\n3\r\n4\r\n", 2), "3\n4");
    EXPECT_EQ(lastLines("", 10), "");
    EXPECT_EQ(lastLines("\n", 10), "");
}

} // namespace
} // namespace tockwell
