/*
 * Builds the argument list without running it; 90 seconds gives "sleep" and "90" as the last two
 * entries.
 */
#include "tockwell/native/SleepInhibitor.h"

#include "tockwell/native/ProductIdentity.h"

namespace tockwell {

std::vector<std::string> sleepInhibitorCommand(std::uint64_t seconds) {
    return {"systemd-inhibit",          "--what=idle",  std::string("--who=") + productName,
            "--why=An alarm is active", "--mode=block", "sleep",
            std::to_string(seconds)};
}

} // namespace tockwell
