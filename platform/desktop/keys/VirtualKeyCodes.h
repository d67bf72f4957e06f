// The original system's virtual key codes and classic modifier mask, in which shortcuts are
// stored, and their link to physical keys: XKB key names ("AD02" is the key right of Q).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace desktop {

// The classic hot-key modifier mask.
namespace classicModifier {
inline constexpr std::uint32_t control = 0x1000;
inline constexpr std::uint32_t option = 0x800;
inline constexpr std::uint32_t shift = 0x200;
inline constexpr std::uint32_t command = 0x100;
} // namespace classicModifier

// A key the table does not know; it never matches a stored shortcut.
inline constexpr std::uint32_t unknownKeyCode = 0xFFFF;

namespace virtualKey {
inline constexpr std::uint32_t w = 13;
inline constexpr std::uint32_t returnKey = 36;
inline constexpr std::uint32_t tab = 48;
inline constexpr std::uint32_t space = 49;
inline constexpr std::uint32_t deleteKey = 51; // backspace
inline constexpr std::uint32_t escape = 53;
inline constexpr std::uint32_t forwardDelete = 117;
} // namespace virtualKey

// The virtual key code of the physical key with that XKB name (aliases not included).
std::optional<std::uint32_t> virtualKeyCode(std::string_view xkbKeyName);
// The XKB name of the physical key with that virtual key code.
std::optional<std::string_view> xkbKeyName(std::uint32_t virtualKeyCode);

} // namespace desktop
