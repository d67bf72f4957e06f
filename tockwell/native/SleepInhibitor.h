// Keeping the display awake for a while: a detached inhibitor that holds an idle lock
// while its "sleep" child runs and lets go when that ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tockwell {

std::vector<std::string> sleepInhibitorCommand(std::uint64_t seconds);

} // namespace tockwell
