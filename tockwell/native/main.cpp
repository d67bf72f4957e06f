#include "platform/core/CommandLine.h"
#include "tockwell/native/LaunchMode.h"
#include "tockwell/native/Startup.h"

int main(int argc, char** argv) {
    // Checked before any display is opened, so that --help works anywhere.
    if (const auto status = core::answerCommandLine(tockwell::tockwellCommandLine(TOCKWELL_VERSION),
                                                    {argv + 1, argv + argc})) {
        return *status;
    }
    return tockwell::run(std::vector<std::string>(argv, argv + argc));
}
