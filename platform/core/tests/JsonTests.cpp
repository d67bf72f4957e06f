/*
 * Checks that reading and writing JSON keep the same nesting limit and that invalid UTF-8 gives an
 * error or a replacement character, depending on the caller's choice.
 */
#include "platform/core/Json.h"

#include <gtest/gtest.h>

namespace core {
namespace {

// A depth of 3 gives [[[]]].
std::string nestedArrays(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(Json, NestingIsLimitedOnReading) {
    struct Case {
        std::string text;
        bool accepted;
    };
    // An enclosing object counts as a level, so one array fewer fits inside it.
    const Case cases[] = {
        {nestedArrays(maximumJsonDepth), true},
        {"{\"a\": " + nestedArrays(maximumJsonDepth - 1) + "}", true},
        {nestedArrays(maximumJsonDepth + 1), false},
        {"{\"a\": " + nestedArrays(maximumJsonDepth) + "}", false},
        // The fuzzed settings file: 4 KB, and 120 KB that used to exhaust the stack.
        {"{\"a\": " + nestedArrays(2000) + "}", false},
        {"{\"a\": " + nestedArrays(60000) + "}", false},
        // Deep and unterminated.
        {std::string(100000, '['), false},
    };
    for (const Case& sample : cases) {
        // Cut to 80 characters, since a failing sample can be 120 KB long.
        EXPECT_EQ(parseJson(sample.text).has_value(), sample.accepted)
            << sample.text.size() << " bytes: " << sample.text.substr(0, 80);
    }
}

TEST(Json, WritesOnlyWhatItReads) {
    const Json deepest = parseJson(nestedArrays(maximumJsonDepth)).value();
    const auto written = formatJson(deepest, JsonLayout::Indented);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(parseJson(*written).value(), deepest);

    // The inner value is as deep as reading allows, so one more array must make writing fail.
    const Json tooDeep = Json::array({deepest});
    EXPECT_FALSE(formatJson(tooDeep, JsonLayout::Compact).has_value());
}

TEST(Json, TextThatIsNotUtf8IsRefusedOrReplacedNeverThrown) {
    const Json value = {{"path", std::string("/pictures/\xff.png")}};
    EXPECT_FALSE(formatJson(value, JsonLayout::Compact).has_value());
    const auto replaced = formatJson(value, JsonLayout::Compact, InvalidText::Replace);
    ASSERT_TRUE(replaced.has_value());
    // The byte FF cannot occur in UTF-8; EF BF BD encodes U+FFFD, the replacement character.
    EXPECT_EQ(*replaced, "{\"path\":\"/pictures/\xef\xbf\xbd.png\"}");
}

} // namespace
} // namespace core
