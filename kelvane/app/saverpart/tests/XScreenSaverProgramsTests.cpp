/*
 * Checks the list editing first as pure text and then on a real file. The table gives
 * withSaverProgram files with the list in different shapes and compares whole texts, so a single
 * changed byte elsewhere shows. The last test follows one file through creation, change, no change
 * and damage, watching when a backup appears.
 */
#include "kelvane/app/saverpart/XScreenSaverPrograms.h"
#include "platform/core/Files.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <vector>

namespace kelvane {
namespace {

constexpr std::string_view command = "/home/u/.local/share/screensavers/Kelvane.saver/Contents/"
                                     "bin/kelvane-saver --root";
// Spelled out here rather than taken from the code, so that a change to the entry's layout fails
// the tests.
const std::string entry = "\t\t\t\t\"Kelvane\"  " + std::string(command) + "\t\t\\n\\\n";

// A file as XScreenSaver's settings program writes it, with two other savers.
constexpr std::string_view written = "# XScreenSaver Preferences File\n"
                                     "timeout:\t0:10:00\n"
                                     "mode:\t\tone\n"
                                     "selected:\t0\n"
                                     "\n"
                                     "programs:\t\t\t\t\t\t\t\t      \\\n"
                                     "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
                                     "  - GL: \t\t\t\tsuperquadrics --root\t\t    \\n\\\n"
                                     "\n"
                                     "\n"
                                     "pointerHysteresis:\t10\n";

struct EditCase {
    const char* what;
    std::string file;
    std::string expected;
};

TEST(XScreenSaverPrograms, AddsOneEntryAndKeepsEveryOtherByte) {
    // Must match the line in written tab for tab; otherwise find gives npos and the offset below
    // is meaningless.
    const std::string programsLine = "programs:\t\t\t\t\t\t\t\t      \\\n";
    // Just past the head's line feed, where the new entry belongs: before maze, the first saver
    // listed.
    const std::size_t afterHead = written.find(programsLine) + programsLine.size();
    const std::vector<EditCase> cases = {
        {"no file", "", "programs:\t\\\n" + entry + "\n"},
        {"settings without a list", "mode:\trandom",
         "mode:\trandom\nprograms:\t\\\n" + entry + "\n"},
        {"a list written by the settings program", std::string(written),
         std::string(written.substr(0, afterHead)) + entry +
             std::string(written.substr(afterHead))},
        {"an entry on the list's own line", "*programs: maze --root\nlock: False\n",
         "*programs:\t\\\n" + entry + "\t\t\t\tmaze --root\nlock: False\n"},
        {"an empty list", "programs: \\\n\nlock: False",
         "programs: \\\n" + entry + "\nlock: False"},
        {"our saver from another home, switched off",
         "programs: \\\n  - \"Kelvane\" /old/Kelvane.saver/Contents/bin/kelvane-saver --root "
         "\\n\\\n"
         "  maze --root\n",
         "programs: \\\n\t\t\t\t- \"Kelvane\"  " + std::string(command) +
             "\t\t\\n\\\n"
             "  maze --root\n"},
        {"our saver last on the list",
         "programs: \\\n  maze \\n\\\n  '/o d/Kelvane.saver/Contents/bin/kelvane-saver' "
         "--root\nlock: False\n",
         "programs: \\\n  maze \\n\\\n\t\t\t\t\"Kelvane\"  " + std::string(command) +
             "\nlock: False\n"},
        {"Latin-1 text elsewhere", "textLiteral: Gr\xfc\xdf\nprograms: \\\n\n",
         "textLiteral: Gr\xfc\xdf\nprograms: \\\n" + entry + "\n"},
    };
    for (const EditCase& testCase : cases) {
        const auto edited = withSaverProgram(testCase.file, command);
        ASSERT_TRUE(edited) << testCase.what;
        // The outer check says that the file could be read as settings, this one that there is new
        // text; the comparison needs both.
        ASSERT_TRUE(*edited) << testCase.what;
        EXPECT_EQ(**edited, testCase.expected) << testCase.what;
        // Editing the result again finds the entry and changes nothing.
        const auto again = withSaverProgram(**edited, command);
        // Also shows that the edited list still ends within the file; a new list without its
        // closing empty line would fail here.
        ASSERT_TRUE(again) << testCase.what;
        EXPECT_FALSE(*again) << testCase.what;
    }
}

TEST(XScreenSaverPrograms, LeavesADamagedFileAlone) {
    // The explicit length carries the text past its NUL, where a plain literal would stop after 10
    // characters. The second file ends in a backslash, so its list asks for a line that is not
    // there.
    const std::vector<std::string> damaged = {
        std::string("mode: one\n\0programs: x\n", 24),
        "programs: \\\n\tmaze --root \\n\\",
    };
    for (const std::string& file : damaged) {
        // False here means an error; "nothing to change" would be a success holding an empty
        // optional.
        EXPECT_FALSE(withSaverProgram(file, command)) << file;
    }
}

TEST(XScreenSaverPrograms, QuotesPathsForTheShellAndRefusesWhatTheFileCannotHold) {
    EXPECT_EQ(saverCommandLine("/opt/k/kelvane-saver"), "/opt/k/kelvane-saver --root");
    // The space makes quoting necessary, and the apostrophe then has to leave the quotes and enter
    // them again.
    EXPECT_EQ(saverCommandLine("/home/a b/it's/kelvane-saver"),
              "'/home/a b/it'\\''s/kelvane-saver' --root");
    EXPECT_FALSE(saverCommandLine("/home/a\nb/kelvane-saver"));
    // This path holds a real backslash followed by n, unlike the line feed in the one above.
    EXPECT_FALSE(saverCommandLine("/home/a\\nb/kelvane-saver"));
    EXPECT_FALSE(saverCommandLine("/home/a\x01/kelvane-saver"));
}

TEST(XScreenSaverPrograms, BacksUpTheFileOnlyWhenItChangesIt) {
    core::testing::TemporaryFolder home;
    const auto file = home / ".xscreensaver";
    const auto backup = home / ".xscreensaver.kelvane-backup";
    // Need not exist, as only its text is used. It lacks the usual path ending, so a later run can
    // recognize the entry by its command alone.
    const std::filesystem::path executable = "/opt/k/kelvane-saver";

    // Comparing with true asks for success and a changed file at once.
    EXPECT_EQ(registerSaverProgram(file, executable), true);
    EXPECT_FALSE(std::filesystem::exists(backup)) << "nothing to back up";

    // Overwrites the file just made, so the entry is missing again and there is old text to keep.
    ASSERT_TRUE(core::writeFileAtomically(file, written));
    EXPECT_EQ(registerSaverProgram(file, executable), true);
    EXPECT_EQ(core::readFile(backup), std::string(written));
    const std::string registered = core::readFile(file).value_or("");
    EXPECT_NE(registered.find("/opt/k/kelvane-saver --root"), std::string::npos);

    // With the old backup gone, any new one would be noticed.
    std::filesystem::remove(backup);
    EXPECT_EQ(registerSaverProgram(file, executable), false);
    EXPECT_FALSE(std::filesystem::exists(backup));
    EXPECT_EQ(core::readFile(file), registered);

    // The list is cut off after its first line. The edit fails before anything is written, so
    // neither the file nor a backup may change.
    ASSERT_TRUE(core::writeFileAtomically(file, "programs: \\"));
    EXPECT_FALSE(registerSaverProgram(file, executable));
    EXPECT_EQ(core::readFile(file), "programs: \\");
    EXPECT_FALSE(std::filesystem::exists(backup));
}

} // namespace
} // namespace kelvane
