// Who Tockwell is to the system: the name it shows and the identifier its bus name, data
// folder and Kelvane's link use.
#pragma once

namespace tockwell {

inline constexpr const char* productName = "Tockwell";
inline constexpr const char* bundleIdentifier = "local.chronelle.clock";

} // namespace tockwell
