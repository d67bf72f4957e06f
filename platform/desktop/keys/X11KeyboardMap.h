// The X server's current keyboard, seen through the virtual key codes: which X keycode is
// which physical key (by its XKB name, so any layout works), which modifier bits mean Alt,
// Super and NumLock, and what a key types on the base level. Read again when the mapping
// changes.
#pragma once

#include "platform/core/Error.h"
#include "platform/desktop/keys/KeyEvent.h"

#include <array>
#include <cstdint>
#include <expected>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Xlib's types, declared here so that its macros stay out of the includers.
struct _XDisplay;
struct _XkbDesc;

namespace desktop {

class X11KeyboardMap {
public:
    // Fails when the server has no keyboard extension.
    static std::expected<X11KeyboardMap, core::Error> read(_XDisplay* display);

    std::optional<unsigned> keycode(std::uint32_t virtualKeyCode) const;
    // unknownKeyCode for a key outside the table.
    std::uint32_t virtualKeyCode(unsigned keycode) const;
    // The X modifier bits of a classic modifier mask.
    unsigned xModifiers(std::uint32_t classicMask) const;
    // The four states of CapsLock and NumLock, which a hot key must ignore.
    std::array<unsigned, 4> lockVariants() const;
    // The modifier bits of control, Alt, shift and Super.
    unsigned shortcutModifiers() const;
    // modifierFlag bits of an X key event's state.
    std::uint32_t modifierFlags(unsigned xState) const;
    // The keysym on one level of the key in that layout group; 0 for none.
    unsigned long keysym(unsigned keycode, unsigned group, unsigned level) const;
    // What the key types in that layout group with no modifier, as UTF-8.
    std::string charactersIgnoringModifiers(unsigned keycode, unsigned group) const;

    // What kind of key it is in that group: one whose base level is a modifier, one that
    // switches consoles with these modifiers held, or an ordinary one.
    KeyKind keyKind(unsigned keycode, unsigned xState, unsigned group) const;

    KeyEvent keyEvent(unsigned keycode, unsigned xState, unsigned group, KeyRepeat repeat) const;

private:
    X11KeyboardMap(std::shared_ptr<const _XkbDesc> keyboard,
                   std::map<unsigned, std::uint32_t> virtualCodes, unsigned altMask,
                   unsigned superMask, unsigned numLockMask);

    unsigned modifierBit(_XDisplay* display, std::initializer_list<unsigned long> keysyms,
                         unsigned fallback) const;

    std::shared_ptr<const _XkbDesc> keyboard;       // as read, not Xlib's cache that events update
    std::map<unsigned, std::uint32_t> virtualCodes; // X keycode → virtual key code
    unsigned altMask;
    unsigned superMask;
    unsigned numLockMask;
};

} // namespace desktop
