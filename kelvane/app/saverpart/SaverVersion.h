// Comparing bundle version texts the way people read them: runs of digits as numbers
// ("1.10" is newer than "1.9"), everything else character by character.
#pragma once

#include <compare>
#include <string_view>

namespace kelvane {

std::strong_ordering compareVersions(std::string_view left, std::string_view right);

} // namespace kelvane
