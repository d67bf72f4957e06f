// kelvane-snowflake-icon FOLDER: writes the tray's snowflake into FOLDER at build time, so
// that the installed application menu shows the same icon as the tray.
#include "platform/core/Log.h"
#include "platform/desktop/status/SnowflakeIcon.h"

#include <cstdio>

int main(int count, char** arguments) {
    if (count != 2) {
        std::fprintf(stderr, "usage: kelvane-snowflake-icon FOLDER\n");
        return 2;
    }
    core::setLogProgramName("kelvane-snowflake-icon");
    auto written = desktop::writeSnowflakeIcon(arguments[1]);
    if (!written) {
        core::logError(written.error().message);
        return 1;
    }
    return 0;
}
