// The program's entry: one instance per user, a second launch handed over to the first.
#pragma once

#include <string>
#include <vector>

namespace tockwell {

// Returns the process's exit status once the application has ended.
int run(const std::vector<std::string>& arguments);

} // namespace tockwell
