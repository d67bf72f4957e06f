// KelvaneLogin's real executable answers its command line before it starts anything.
#include "platform/core/tests/ProgramCommandLineRows.h"

namespace kelvane::login {
namespace {

// Runs one table of command lines against the built program: help and version requests exit with
// 0, unknown options and stray arguments with 2, and an extra argument spoils even a valid
// --version that comes before it.
TEST(KelvaneLoginCommandLine, HelpVersionAndWrongArgumentsStartNothing) {
    core::testing::expectCommandLineRows(
        KELVANE_LOGIN_PROGRAM,
        {
            {{"--help"}, 0, "Usage:\n  KelvaneLogin [OPTION…]", ""},
            {{"--version"}, 0, "KelvaneLogin " KELVANE_VERSION "\n", ""},
            {{"--version", "extra"}, 2, "", "Unexpected argument “extra”"},
            {{"-h"}, 0, "Usage:\n  KelvaneLogin [OPTION…]", ""},
            {{"--now"}, 2, "", "KelvaneLogin: Unknown option --now\nTry “KelvaneLogin --help”"},
            {{"Kelvane"}, 2, "", "Unexpected argument “Kelvane”"},
        });
}

} // namespace
} // namespace kelvane::login
