// Kelvane's real executable answers its command line without a display.
#include "platform/core/tests/ProgramCommandLineRows.h"

namespace kelvane {
namespace {

// A row holds the arguments, the exit status and the text expected on standard output and standard
// error. Accepted arguments end with 0 and refused ones with 2. Help still works after --shower,
// but --version refuses a further word.
TEST(KelvaneCommandLine, HelpVersionAndWrongArgumentsNeedNoDisplay) {
    core::testing::expectCommandLineRows(
        KELVANE_PROGRAM,
        {
            {{"--help"}, 0, "Usage:\n  Kelvane [OPTION…]", ""},
            {{"--shower", "--help"}, 0, "--kelvane-login", ""},
            {{"--version"}, 0, "Kelvane " KELVANE_VERSION "\n", ""},
            {{"--version", "extra"}, 2, "", "Unexpected argument “extra”"},
            {{"-h"}, 0, "Usage:\n  Kelvane [OPTION…]", ""},
            {{"--snow"}, 2, "", "Kelvane: Unknown option --snow\nTry “Kelvane --help”"},
            {{"--shower", "snow.png"}, 2, "", "Unexpected argument “snow.png”"},
        });
}

} // namespace
} // namespace kelvane
