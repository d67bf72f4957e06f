// How the system desklet writes sizes and durations, in the current language: byte counts
// in the memory style (1024-based) or the file style (1000-based), "1,5 GB" in German, and
// uptimes in at most two abbreviated units of days, hours and minutes.
#pragma once

#include <cstdint>
#include <string>

namespace kelvane {

enum class ByteCountStyle { memory, file };

std::string byteCountText(std::uint64_t bytes, ByteCountStyle style);

// The largest unit that is not zero and the next smaller one unless it is zero ("2 T, 3 Std."
// / "2d 3h"); "0 Min." / "0m" under a minute.
std::string uptimeText(std::uint64_t seconds);

} // namespace kelvane
