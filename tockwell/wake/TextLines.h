// Text taken from files and other programs: made valid UTF-8 and cut into lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tockwell {

// Every byte sequence that is not valid UTF-8 becomes U+FFFD.
std::string withInvalidUtf8Replaced(std::string_view text);

// Lines split at "\n" with a "\r" before the line end dropped; a final line end does not
// start another line.
std::vector<std::string_view> splitLines(std::string_view text);

// The last `count` lines (all when there are fewer), joined with "\n".
std::string lastLines(std::string_view text, std::size_t count);

} // namespace tockwell
