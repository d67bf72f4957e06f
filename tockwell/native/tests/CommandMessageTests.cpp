/*
 * Pins down how a JSON message from the page becomes a command name with arguments, and that a
 * refused message yields an error text instead.
 */
#include "tockwell/native/CommandMessage.h"

#include <gtest/gtest.h>

namespace tockwell {
namespace {

TEST(CommandMessage, ReadsNameAndArguments) {
    auto call = parseCommandMessage(R"({"command":"keep_awake","args":{"enabled":true}})");
    ASSERT_TRUE(call) << call.error();
    EXPECT_EQ(call->name, "keep_awake");
    EXPECT_EQ(call->arguments, core::Json({{"enabled", true}}));
}

// Leaving args out is allowed, but an explicit null is refused below.
TEST(CommandMessage, AbsentArgumentsAreAnEmptyObject) {
    auto call = parseCommandMessage(R"({"command":"wake_screen"})");
    ASSERT_TRUE(call) << call.error();
    EXPECT_TRUE(call->arguments.is_object());
    EXPECT_TRUE(call->arguments.empty());
}

TEST(CommandMessage, RefusesMalformedMessages) {
    // The rows cover text that is not JSON, a wrong top-level type, a missing or non-string
    // command, args that are not an object, and trailing text. The last is valid JSON whose label
    // alone fills the limit, so the whole message exceeds it.
    const std::vector<std::string> messages = {
        "",
        "not json",
        "[]",
        "\"wake_screen\"",
        R"({"args":{}})",
        R"({"command":7,"args":{}})",
        R"({"command":null})",
        R"({"command":"wake_screen","args":[]})",
        R"({"command":"wake_screen","args":null})",
        R"({"command":"wake_screen","args":"x"})",
        R"({"command":"wake_screen","args":{}} trailing)",
        "{\"command\":\"wake_screen\",\"args\":{\"label\":\"" +
            std::string(commandMessageLimitBytes, 'a') + "\"}}",
    };
    for (const std::string& message : messages) {
        auto call = parseCommandMessage(message);
        // The cut keeps the oversized message out of the failure output.
        ASSERT_FALSE(call) << message.substr(0, 80);
        EXPECT_TRUE(call.error().starts_with("Malformed command message: ")) << call.error();
    }
}

} // namespace
} // namespace tockwell
