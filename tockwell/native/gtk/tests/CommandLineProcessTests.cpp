// Tockwell's real executable answers its command line without a display.
#include "platform/core/tests/ProgramCommandLineRows.h"

namespace tockwell {
namespace {

// Each row pairs arguments with the expected exit status and expected text on standard output and
// standard error. Help and version end with 0, refused arguments with 2. Help still answers after
// another valid option, whereas an extra word after --version is refused.
TEST(TockwellCommandLine, HelpVersionAndWrongArgumentsNeedNoDisplay) {
    core::testing::expectCommandLineRows(
        TOCKWELL_BUNDLE_DIR "/Contents/bin/Tockwell",
        {
            {{"--help"}, 0, "Usage:\n  Tockwell [OPTION…]", ""},
            {{"--desklet", "--help"}, 0, "--kelvane-desklet", ""},
            {{"--version"}, 0, "Tockwell " TOCKWELL_VERSION "\n", ""},
            {{"--version", "extra"}, 2, "", "Unexpected argument “extra”"},
            {{"-h"}, 0, "Usage:\n  Tockwell [OPTION…]", ""},
            {{"--alarm"}, 2, "", "Tockwell: Unknown option --alarm\nTry “Tockwell --help”"},
            {{"07:30"}, 2, "", "Unexpected argument “07:30”"},
        });
}

} // namespace
} // namespace tockwell
