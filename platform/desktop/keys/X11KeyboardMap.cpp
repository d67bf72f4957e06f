/*
 * Takes a snapshot of the X server's keyboard and answers questions about it without asking the
 * server again. read() fetches the XKB description and key names, builds the table from keycodes
 * to virtual key codes, and then finds the modifier bits through keysym(), which needs the
 * description in place. The translations in both directions use that table and those bits, and
 * keyEvent() combines them into one event. A snapshot does not follow later changes, so a new
 * layout needs a new read().
 */
#include "platform/desktop/keys/X11KeyboardMap.h"

#include "platform/desktop/keys/VirtualKeyCodes.h"

#include <X11/XF86keysym.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <algorithm>
#include <cstring>
#include <gdk/gdk.h>
#include <string_view>

namespace desktop {
namespace {

std::map<unsigned, std::uint32_t> virtualCodesByKeycode(XkbDescPtr keyboard) {
    std::map<unsigned, std::uint32_t> codes;
    // The counter is wider than a KeyCode, so the loop still ends when max_key_code is 255.
    for (unsigned keycode = keyboard->min_key_code; keycode <= keyboard->max_key_code; ++keycode) {
        const char* name = keyboard->names->keys[keycode].name;
        // An XKB name fills up to four bytes and has no terminator when it uses all of them, as
        // "AC01" does; strnlen keeps the read within the field.
        const std::string_view keyName(name, strnlen(name, XkbKeyNameLength));
        if (const auto code = virtualKeyCode(keyName)) {
            codes.emplace(keycode, *code);
        }
    }
    return codes;
}

bool isModifierKeysym(unsigned long keysym) {
    // The first range runs through the Shift, Control, Caps Lock, Meta, Alt, Super and Hyper
    // keysyms. The ISO range adds the level and group shifts, among them the AltGr key of many
    // layouts.
    return (keysym >= XK_Shift_L && keysym <= XK_Hyper_R) || keysym == XK_Mode_switch ||
           keysym == XK_Num_Lock || (keysym >= XK_ISO_Lock && keysym <= XK_ISO_Last_Group_Lock);
}

bool isConsoleSwitchKeysym(unsigned long keysym) {
    return keysym >= XF86XK_Switch_VT_1 && keysym <= XF86XK_Switch_VT_12;
}

} // namespace

std::expected<X11KeyboardMap, core::Error> X11KeyboardMap::read(Display* display) {
    // The key types are needed along with the keysyms, because the width of a group, which
    // keysym() checks, comes from them.
    XkbDescPtr read = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    if (!read) {
        return core::failure("the X server has no keyboard extension");
    }
    // From here on the description is freed on every return, and copies of the map share it.
    std::shared_ptr<const _XkbDesc> keyboard(read, [](const _XkbDesc* owned) {
        XkbFreeKeyboard(const_cast<XkbDescPtr>(owned), 0, True);
    });
    if (XkbGetNames(display, XkbKeyNamesMask, read) != Success || !read->names ||
        !read->names->keys) {
        return core::failure("the X server does not name its keys");
    }
    // The masks start as the usual bits because modifierBit is a member that looks keysyms up in
    // the finished description; the real bits replace them below.
    X11KeyboardMap map(keyboard, virtualCodesByKeycode(read), Mod1Mask, Mod4Mask, Mod2Mask);
    map.altMask = map.modifierBit(display, {XK_Alt_L, XK_Alt_R, XK_Meta_L}, Mod1Mask);
    map.superMask = map.modifierBit(display, {XK_Super_L, XK_Super_R}, Mod4Mask);
    map.numLockMask = map.modifierBit(display, {XK_Num_Lock}, Mod2Mask);
    return map;
}

X11KeyboardMap::X11KeyboardMap(std::shared_ptr<const _XkbDesc> description,
                               std::map<unsigned, std::uint32_t> codes, unsigned alt,
                               unsigned super, unsigned numLock)
    : keyboard(std::move(description)), virtualCodes(std::move(codes)), altMask(alt),
      superMask(super), numLockMask(numLock) {}

// The modifier bit (Mod1…Mod5) that a key typing one of these keysyms sets; the fallback when
// no such key is mapped.
unsigned X11KeyboardMap::modifierBit(Display* display, std::initializer_list<unsigned long> keysyms,
                                     unsigned fallback) const {
    XModifierKeymap* modifiers = XGetModifierMapping(display);
    unsigned found = 0;
    // The lowest matching modifier wins. The mapping has one row of max_keypermod slots for each
    // modifier, with Mod1 as row 3, so a NumLock key in row 4 gives 1 << 4 = 16, which is
    // Mod2Mask.
    for (int modifier = Mod1MapIndex; modifier <= Mod5MapIndex && found == 0; ++modifier) {
        for (int slot = 0; slot < modifiers->max_keypermod; ++slot) {
            const KeyCode keycode =
                modifiers->modifiermap[modifier * modifiers->max_keypermod + slot];
            // Keycode 0 marks an empty slot. The shifted level is searched too, since a keysym
            // such as Meta_L can sit there on the Alt key.
            for (unsigned level = 0; keycode != 0 && level < 2; ++level) {
                if (std::ranges::find(keysyms, keysym(keycode, 0, level)) != keysyms.end()) {
                    found = 1U << modifier;
                }
            }
        }
    }
    XFreeModifiermap(modifiers);
    return found != 0 ? found : fallback;
}

unsigned long X11KeyboardMap::keysym(unsigned keycode, unsigned group, unsigned level) const {
    // The XKB macros want a non-const pointer, but here they only read.
    auto* description = const_cast<XkbDescPtr>(keyboard.get());
    if (keycode < description->min_key_code || keycode > description->max_key_code) {
        return NoSymbol;
    }
    const unsigned groups = XkbKeyNumGroups(description, keycode);
    if (groups == 0) {
        return NoSymbol;
    }
    // A key with fewer groups than the layout falls back to its first: one with a single group
    // answers a request for group 1 from group 0.
    const unsigned effectiveGroup = group < groups ? group : 0;
    if (level >= unsigned(XkbKeyGroupWidth(description, keycode, effectiveGroup))) {
        return NoSymbol;
    }
    return XkbKeySymEntry(description, keycode, level, effectiveGroup);
}

std::optional<unsigned> X11KeyboardMap::keycode(std::uint32_t virtualKeyCode) const {
    // Goes through the table in ascending order, so if several keycodes share a virtual code, the
    // lowest is returned.
    for (const auto& [keycode, code] : virtualCodes) {
        if (code == virtualKeyCode) {
            return keycode;
        }
    }
    return std::nullopt;
}

std::uint32_t X11KeyboardMap::virtualKeyCode(unsigned keycode) const {
    const auto found = virtualCodes.find(keycode);
    return found == virtualCodes.end() ? unknownKeyCode : found->second;
}

unsigned X11KeyboardMap::xModifiers(std::uint32_t classicMask) const {
    unsigned mask = 0;
    mask |= (classicMask & classicModifier::control) ? ControlMask : 0;
    mask |= (classicMask & classicModifier::option) ? altMask : 0;
    mask |= (classicMask & classicModifier::shift) ? ShiftMask : 0;
    mask |= (classicMask & classicModifier::command) ? superMask : 0;
    return mask;
}

std::array<unsigned, 4> X11KeyboardMap::lockVariants() const {
    // With NumLock on Mod2 these are 0, 2, 16 and 18.
    return {0U, unsigned(LockMask), numLockMask, LockMask | numLockMask};
}

unsigned X11KeyboardMap::shortcutModifiers() const {
    return ControlMask | ShiftMask | altMask | superMask;
}

std::uint32_t X11KeyboardMap::modifierFlags(unsigned xState) const {
    std::uint32_t flags = 0;
    flags |= (xState & ControlMask) ? modifierFlag::control : 0;
    flags |= (xState & altMask) ? modifierFlag::option : 0;
    flags |= (xState & ShiftMask) ? modifierFlag::shift : 0;
    flags |= (xState & superMask) ? modifierFlag::command : 0;
    flags |= (xState & LockMask) ? modifierFlag::capsLock : 0;
    flags |= (xState & numLockMask) ? modifierFlag::numLock : 0;
    return flags;
}

std::string X11KeyboardMap::charactersIgnoringModifiers(unsigned keycode, unsigned group) const {
    // Level 0 is the unshifted one, so held modifiers have no influence. Keys without a character,
    // such as the arrows, give 0 and so an empty string.
    const gunichar character = gdk_keyval_to_unicode(guint(keysym(keycode, group, 0)));
    if (character == 0) {
        return {};
    }
    char text[8] = {};
    // g_unichar_to_utf8 writes at most six bytes and no terminator, so the string is built from
    // the returned length; "ß" takes two bytes.
    const int length = g_unichar_to_utf8(character, text);
    return std::string(text, std::size_t(length));
}

KeyKind X11KeyboardMap::keyKind(unsigned keycode, unsigned xState, unsigned group) const {
    if (isModifierKeysym(keysym(keycode, group, 0))) {
        return KeyKind::modifier;
    }
    // The server's own keys are those with a console switch on a level Ctrl+Alt reaches.
    if ((xState & ControlMask) && (xState & altMask)) {
        // The upper bound may exceed the key's width, because keysym() answers NoSymbol for levels
        // the key lacks.
        for (unsigned level = 1; level < 8; ++level) {
            if (isConsoleSwitchKeysym(keysym(keycode, group, level))) {
                return KeyKind::consoleSwitch;
            }
        }
    }
    return KeyKind::ordinary;
}

KeyEvent X11KeyboardMap::keyEvent(unsigned keycode, unsigned xState, unsigned group,
                                  KeyRepeat repeat) const {
    return KeyEvent{
        .keyCode = virtualKeyCode(keycode),
        .modifierFlags = modifierFlags(xState),
        .charactersIgnoringModifiers = charactersIgnoringModifiers(keycode, group),
        .repeat = repeat,
        .kind = keyKind(keycode, xState, group),
    };
}

} // namespace desktop
