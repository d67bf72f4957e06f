// Kelvane's status icon: a six-armed snowflake drawn as SVG, white with a dark rim so that it
// reads on light and dark panels, and written where the tray can load it by name.
#pragma once

#include "platform/core/Error.h"

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace desktop {

inline constexpr std::string_view snowflakeIconName = "kelvane-snowflake";

// A square SVG document, 64 × 64 user units.
std::string snowflakeSvg();

// Writes "<snowflakeIconName>.svg" into the folder (created when missing) and answers the
// file's path. The folder then serves as the icon theme path.
std::expected<std::filesystem::path, core::Error>
writeSnowflakeIcon(const std::filesystem::path& folder);

} // namespace desktop
