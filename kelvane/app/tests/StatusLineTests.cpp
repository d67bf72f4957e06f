/*
 * Checks that a status text with broken encoding is logged by the text diagnostics and still
 * reaches the display unchanged.
 */
#include "kelvane/app/StatusLine.h"
#include "platform/core/Files.h"
#include "platform/core/TextDiagnostics.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

TEST(StatusLine, WithTextDiagnosticsOnADamagedTextIsRecordedAndStillShown) {
    core::testing::TemporaryFolder folder;
    core::TextDiagnostics::install(folder / "diagnostics.log");
    StatusLine line;
    std::string shown;
    line.setDisplay([&shown](const std::string& text) { shown = text; });
    // The byte E4 opens a three-byte UTF-8 sequence, but a slash follows instead of a continuation
    // byte, so the text is not valid UTF-8.
    line.show("Could not install the screen saver: /home/\xe4/Library");
    core::TextDiagnostics::remove();

    EXPECT_EQ(shown, "Could not install the screen saver: /home/\xe4/Library");
    const std::string log = core::readFile(folder / "diagnostics.log").value_or("");
    EXPECT_NE(log.find("NIL OBJECT at index 0 of 1\n  entries: [0] text = <String>\n  stack:"),
              std::string::npos)
        << log;
}

} // namespace
} // namespace kelvane
