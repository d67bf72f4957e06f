// A key press as the application sees it, whatever the window system: the key in the original
// system's virtual key-code space (translated by physical position, so the key that is W on a
// US keyboard has the same code on every layout), the modifier keys held, and the text the
// key gives on the current layout without modifiers.
#pragma once

#include <cstdint>
#include <string>

namespace desktop {

// Modifier keys held during a key press, as bits.
namespace modifierFlag {
inline constexpr std::uint32_t control = 1U << 0;
inline constexpr std::uint32_t option = 1U << 1; // Alt
inline constexpr std::uint32_t shift = 1U << 2;
inline constexpr std::uint32_t command = 1U << 3; // Super
inline constexpr std::uint32_t capsLock = 1U << 4;
inline constexpr std::uint32_t numLock = 1U << 5;
} // namespace modifierFlag

enum class KeyRepeat { firstPress, repeated };

// Most keys stand for themselves; a modifier key pressed alone is on its way to a
// combination; a console switch (Ctrl+Alt+F1…F12 on Xorg) is the X server's own.
enum class KeyKind { ordinary, modifier, consoleSwitch };

struct KeyEvent {
    // A virtual key code (VirtualKeyCodes.h), or unknownKeyCode for a key outside the table.
    std::uint32_t keyCode = 0;
    std::uint32_t modifierFlags = 0;
    // The key's text on the current layout's base level (lower case for letters); empty for
    // keys that give no character.
    std::string charactersIgnoringModifiers;
    KeyRepeat repeat = KeyRepeat::firstPress;
    KeyKind kind = KeyKind::ordinary;
};

} // namespace desktop
