// tockwell-clock-icon FILE: writes Tockwell's launcher icon (SVG) at build time.
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "tockwell/native/install/ClockIcon.h"

#include <cstdio>

int main(int count, char** arguments) {
    // The count includes the program's own name, so 2 means exactly one FILE. Wrong usage returns
    // 2 and a failed write 1, which lets the build step fail.
    if (count != 2) {
        std::fprintf(stderr, "usage: tockwell-clock-icon FILE\n");
        return 2;
    }
    core::setLogProgramName("tockwell-clock-icon");
    // The permissions add up to 0644: the owner may write, everyone may read.
    auto written = core::writeFileAtomically(
        arguments[1], tockwell::clockIconSvg(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
            std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    if (!written) {
        core::logError(written.error().message);
        return 1;
    }
    return 0;
}
