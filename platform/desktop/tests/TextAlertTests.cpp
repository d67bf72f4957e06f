/*
 * Checks that unwrapping joins the lines of a paragraph with spaces.
 */
#include "platform/desktop/TextAlert.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(TextAlert, ParagraphsLoseTheirLineBreaksAndKeepTheBreaksBetweenThem) {
    // A lone newline becomes a space, two or more in a row stay as they are, and a newline at the
    // end is dropped.
    const struct {
        std::string_view text;
        std::string_view shown;
    } cases[] = {
        {"MIT License\n\nPermission is hereby granted,\nfree of charge.\n",
         "MIT License\n\nPermission is hereby granted, free of charge."},
        {"one\ntwo\nthree", "one two three"},
        {"first\n\n\nsecond\n", "first\n\n\nsecond"},
        {"", ""},
    };
    for (const auto& given : cases) {
        EXPECT_EQ(unwrappedParagraphs(given.text), given.shown) << given.text;
    }
}

} // namespace
} // namespace desktop
