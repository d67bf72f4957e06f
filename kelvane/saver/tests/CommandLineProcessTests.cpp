// The real saver answers its command line without a display, in the daemon's spellings too.
#include "platform/core/tests/ProgramCommandLineRows.h"

namespace kelvane {
namespace {

TEST(SaverCommandLine, HelpVersionAndWrongArgumentsNeedNoDisplay) {
    core::testing::expectCommandLineRows(
        KELVANE_TEST_SAVER_BUNDLE_DIR "/Contents/bin/kelvane-saver",
        {
            {{"--help"}, 0, "Usage:\n  kelvane-saver [OPTION…]", ""},
            {{"-h"}, 0, "--window-id=N", ""},
            {{"-root", "--version"}, 0, "kelvane-saver " KELVANE_VERSION "\n", ""},
            {{"--version", "extra"}, 2, "", "Unexpected argument “extra”"},
            {{"-window-id"}, 2, "", "Missing argument for --window-id"},
            {{"--window-id", "0"}, 2, "", "not a window id: 0"},
            {{"--fullscreen"}, 2, "", "kelvane-saver: Unknown option --fullscreen"},
        });
}

} // namespace
} // namespace kelvane
