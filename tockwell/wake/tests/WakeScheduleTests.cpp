/*
 * Pins down the text form of a wake schedule from both sides: the writer's output is compared with
 * exact samples, and the parser is fed valid, malformed and hostile input. Both calls return a
 * result that is tested before use, with ASSERT_TRUE ending a test before a failed result is
 * dereferenced. Tests share no state, so they can run in any order.
 */
#include "tockwell/wake/WakeSchedule.h"
#include "tockwell/wake/tests/ScheduleSamples.h"

#include <gtest/gtest.h>

namespace tockwell {
namespace {

TEST(WakeSchedule, WritesTheExactFileForm) {
    // Initialisers are positional: next wake, enabled, alarm time, label. Reordering the struct's
    // fields would break these tests.
    const auto alarm = serializeWakeSchedule({"2026-12-24T07:30:00", true, "07:30", "Wake up"});
    ASSERT_TRUE(alarm);
    EXPECT_EQ(*alarm, testing::christmasSchedule);
    const auto empty = serializeWakeSchedule({});
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, testing::disabledSchedule);
}

TEST(WakeSchedule, KeepsUnicodeAndEscapesQuotesAndControls) {
    // The c is spelled \x63 because a hex escape takes in every hex digit after it, so \xBCc would
    // be read as one oversized value.
    const auto text = serializeWakeSchedule(
        {std::nullopt, false, std::nullopt, "Fr\xC3\xBChst\xC3\xBC\x63k \"\\\n\x01"});
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"label\": \"Fr\xC3\xBChst\xC3\xBC\x63k \\\"\\\\\\n\\u0001\""),
              std::string::npos)
        << *text;
    const auto read = parseWakeSchedule(*text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->label, "Fr\xC3\xBChst\xC3\xBC\x63k \"\\\n\x01");
}

TEST(WakeSchedule, RefusesTextThatIsNotUtf8) {
    const auto text = serializeWakeSchedule({std::nullopt, false, std::nullopt, "bad \xFF"});
    ASSERT_FALSE(text);
    EXPECT_FALSE(text.error().message.empty());
}

TEST(WakeSchedule, ReadsBackWhatItWrites) {
    const WakeSchedule schedule{"2027-01-04T06:15:00", true, "06:15", "Arbeit"};
    const auto text = serializeWakeSchedule(schedule);
    ASSERT_TRUE(text);
    EXPECT_EQ(parseWakeSchedule(*text), schedule);
}

TEST(WakeSchedule, ReadsStrictly) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Only enabled is required. Known keys are checked for type, not format, so nextWake "x"
    // passes while 7 fails; unknown keys are ignored, and only whitespace may follow the object.
    const Case cases[] = {
        {R"({"enabled":true})", true},
        {" \n\t{\"enabled\":false}\r\n ", true},
        {R"({"enabled":true,"nextWake":"x","extra":[1,2,{"a":null}]})", true},
        {R"({"nextWake":"2026-12-24T07:30:00","alarmTime":"07:30","label":"x"})", false},
        {R"({"enabled":"true"})", false},
        {R"({"enabled":1})", false},
        {R"({"enabled":true,"nextWake":7})", false},
        {R"({"enabled":true,"label":["x"]})", false},
        {R"({"enabled":true,"alarmTime":false})", false},
        {R"({"enabled":true} x)", false},
        {R"({"enabled":true}{})", false},
        {R"([{"enabled":true}])", false},
        {"\"enabled\"", false},
        {"", false},
        {"{\"enabled\":true,\"label\":\"\xFF\"}", false},
        {"{\"enabled\":tru", false},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(parseWakeSchedule(item.text).has_value(), item.valid) << item.text;
    }
}

TEST(WakeSchedule, ReadsAbsentAndNullTextsAsNull) {
    const auto read = parseWakeSchedule(R"({"enabled":true,"nextWake":null,"label":"x"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (WakeSchedule{std::nullopt, true, std::nullopt, "x"}));
}

TEST(WakeSchedule, RefusesDeeplyNestedInputWithoutCrashing) {
    // The brackets balance, so depth is the sole reason for refusal; three levels under the same
    // key still parse.
    const std::string nested =
        "{\"enabled\":true,\"x\":" + std::string(30000, '[') + std::string(30000, ']') + "}";
    EXPECT_FALSE(parseWakeSchedule(nested));
    EXPECT_TRUE(parseWakeSchedule("{\"enabled\":true,\"x\":[[[]]]}"));
    EXPECT_FALSE(parseWakeSchedule(std::string(60000, '[')));
}

} // namespace
} // namespace tockwell
