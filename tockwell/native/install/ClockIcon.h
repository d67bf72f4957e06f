// Tockwell's launcher icon: a bedside alarm clock (two bells, a white face showing ten past
// ten, two feet), white with the same dark rim as Kelvane's snowflake so that it reads on
// light and dark panels.
#pragma once

#include <string>

namespace tockwell {

// A square SVG document, 64 × 64 user units.
std::string clockIconSvg();

} // namespace tockwell
