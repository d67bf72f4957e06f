/*
 * Checks both directions of the desktop entry code: paths turned into Exec values, compared as
 * they stand in the file, and entry text read into keys.
 */
#include "kelvane/app/login/DesktopEntry.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

struct ExecCase {
    const char* path;
    const char* exec; // as it stands in the file
};

// A result that holds an error compares unequal to any text, so no separate success check is
// needed. In the raw strings backslashes are literal: the single one in back\slash gives four.
TEST(DesktopEntry, ExecQuotesAndEscapesWhatThePathNeeds) {
    const ExecCase cases[] = {
        {"/opt/Kelvane.app/Contents/bin/KelvaneLogin",
         "/opt/Kelvane.app/Contents/bin/KelvaneLogin"},
        {"/home/a b/KelvaneLogin", R"("/home/a b/KelvaneLogin")"},
        {"/home/100%/KelvaneLogin", "/home/100%%/KelvaneLogin"},
        {R"(/home/"q"/K)", R"("/home/\\"q\\"/K")"},
        {"/home/$HOME/K", R"("/home/\\$HOME/K")"},
        {"/home/`id`/K", R"("/home/\\`id\\`/K")"},
        {R"(/home/back\slash/K)", R"("/home/back\\\\slash/K")"},
        {"/home/a;b & c/K", R"("/home/a;b & c/K")"},
    };
    for (const ExecCase& example : cases) {
        SCOPED_TRACE(example.path);
        EXPECT_EQ(desktopEntryExec(example.path), example.exec);
    }
}

TEST(DesktopEntry, APathWithAControlCharacterCannotBeAnExec) {
    // The newline (0x0A) and the tab (0x09) both lie below the limit of 0x20.
    EXPECT_FALSE(desktopEntryExec("/home/line\nbreak/K"));
    EXPECT_FALSE(desktopEntryExec("/home/tab\t/K"));
}

TEST(DesktopEntry, KeysAreReadFromTheMainGroupOnly) {
    const auto keys = desktopEntryKeys("# a comment\n"
                                       "[Desktop Entry]\n"
                                       "Exec = /bin/true\n"
                                       "Hidden=true\r\n"
                                       "Name[de]=Kelvane\n"
                                       "not a key\n"
                                       "[Desktop Action other]\n"
                                       "Exec=/bin/false\n");
    EXPECT_EQ(keys.at("Exec"), "/bin/true");
    EXPECT_EQ(keys.at("Hidden"), "true");
    EXPECT_EQ(keys.at("Name[de]"), "Kelvane");
    // Exec, Hidden and Name[de]; the comment, the line without '=' and the group headers add
    // nothing.
    EXPECT_EQ(keys.size(), 3U);
}

} // namespace
} // namespace kelvane
