/*
 * Records, stores, displays and compares keyboard shortcuts. A key event becomes a shortcut when
 * it has a suitable modifier and a key that can be named; it is saved under its name in the
 * defaults and later matched against events by key code and modifiers. The text of the key serves
 * display only. A name never saved gets its built-in default, while one saved as empty stays
 * without a shortcut.
 */
#include "kelvane/app/control/KelvaneShortcut.h"

#include "platform/desktop/keys/VirtualKeyCodes.h"

#include <glib.h>
#include <limits>

namespace kelvane {
namespace {

using namespace desktop;

// At least one of these must be held to record a shortcut. Shift is left out because Shift with a
// letter is ordinary typing.
constexpr std::uint32_t recordingModifiers =
    classicModifier::control | classicModifier::option | classicModifier::command;

std::string defaultsKey(std::string_view name) {
    return "shortcut." + std::string(name);
}

// The two defaults share the W key and differ only in Shift, which works because matches()
// compares modifiers exactly. Other names have no default.
std::optional<KelvaneShortcut> defaultShortcut(std::string_view name) {
    if (name == "toggle") {
        return KelvaneShortcut{
            virtualKey::w,
            classicModifier::control | classicModifier::option | classicModifier::shift, "W"};
    }
    if (name == "automatic") {
        return KelvaneShortcut{virtualKey::w, classicModifier::control | classicModifier::option,
                               "W"};
    }
    return std::nullopt;
}

// An integer of the JSON text (not a fraction) that fits 32 unsigned bits.
std::optional<std::uint32_t> unsigned32(const core::Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        // Compared in 64 bits before narrowing: 4294967295 passes, while 4294967296 would
        // otherwise wrap to 0.
        if (number <= std::numeric_limits<std::uint32_t>::max()) {
            return std::uint32_t(number);
        }
    }
    return std::nullopt;
}

// Control characters, delete and the private range of function keys print nothing.
bool printable(std::string_view text) {
    // Validated first, because the GLib stepping functions below assume valid UTF-8.
    if (text.empty() || !g_utf8_validate(text.data(), gssize(text.size()), nullptr)) {
        return false;
    }
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const gunichar scalar = g_utf8_get_char(at);
        // The limit of 32 shuts out the space as well, which would be invisible in a title;
        // named() calls that key "Space".
        if (scalar <= 32 || scalar == 127 || (scalar >= 0xF700 && scalar <= 0xF8FF)) {
            return false;
        }
    }
    return true;
}

// Text that is not valid UTF-8 gives an empty result, which printable() then refuses. The result
// can be longer than the input, as "ß" becomes "SS".
std::string upperCased(std::string_view text) {
    if (!g_utf8_validate(text.data(), gssize(text.size()), nullptr)) {
        return {};
    }
    gchar* upper = g_utf8_strup(text.data(), gssize(text.size()));
    std::string result(upper);
    // g_utf8_strup() returns memory the caller owns, so it is freed once copied.
    g_free(upper);
    return result;
}

} // namespace

// Display texts by key code for keys whose characters would be blank or unprintable. The map is
// built at the first call and shared afterwards.
const std::map<std::uint32_t, std::string>& KelvaneShortcut::named() {
    static const std::map<std::uint32_t, std::string> texts{
        {49, "Space"}, {36, "↩"},    {48, "⇥"},    {123, "←"},   {124, "→"},
        {126, "↑"},    {125, "↓"},   {122, "F1"},  {120, "F2"},  {99, "F3"},
        {118, "F4"},   {96, "F5"},   {97, "F6"},   {98, "F7"},   {100, "F8"},
        {101, "F9"},   {109, "F10"}, {103, "F11"}, {111, "F12"},
    };
    return texts;
}

std::optional<KelvaneShortcut> KelvaneShortcut::load(const core::DefaultsStore& defaults,
                                                     std::string_view name) {
    const auto stored = defaults.value(defaultsKey(name));
    // Only an absent entry falls back to the default. A stored value of the wrong shape means no
    // shortcut, not the default.
    if (!stored) {
        return defaultShortcut(name);
    }
    if (!stored->is_object()) {
        return std::nullopt;
    }
    const auto keyCode = stored->find("keyCode");
    const auto modifierMask = stored->find("modifiers");
    const auto key = stored->find("key");
    // The empty object that save() writes for a cleared shortcut ends here. The end checks must
    // precede is_string(), since an end iterator cannot be dereferenced.
    if (keyCode == stored->end() || modifierMask == stored->end() || key == stored->end() ||
        !key->is_string()) {
        return std::nullopt;
    }
    const auto code = unsigned32(*keyCode);
    const auto mask = unsigned32(*modifierMask);
    if (!code || !mask) {
        return std::nullopt;
    }
    return KelvaneShortcut{*code, *mask, key->get<std::string>()};
}

std::expected<void, core::Error>
KelvaneShortcut::save(core::DefaultsStore& defaults, const std::optional<KelvaneShortcut>& shortcut,
                      std::string_view name) {
    // No shortcut is stored as an empty object, not by leaving the entry out; otherwise load()
    // would bring the default back.
    core::Json stored = core::Json::object();
    if (shortcut) {
        stored = {{"keyCode", shortcut->keyCode},
                  {"modifiers", shortcut->modifiers},
                  {"key", shortcut->key}};
    }
    return defaults.set(defaultsKey(name), stored);
}

// Translates the event's flags into the mask that shortcuts store. Flags other than these four are
// dropped, so they cannot spoil the exact comparison in matches().
std::uint32_t KelvaneShortcut::modifiersOf(const KeyEvent& event) {
    std::uint32_t mask = 0;
    mask |= (event.modifierFlags & modifierFlag::control) ? classicModifier::control : 0;
    mask |= (event.modifierFlags & modifierFlag::option) ? classicModifier::option : 0;
    mask |= (event.modifierFlags & modifierFlag::shift) ? classicModifier::shift : 0;
    mask |= (event.modifierFlags & modifierFlag::command) ? classicModifier::command : 0;
    return mask;
}

std::optional<KelvaneShortcut> KelvaneShortcut::recorded(const KeyEvent& event) {
    const std::uint32_t mask = modifiersOf(event);
    if ((mask & recordingModifiers) == 0 || event.keyCode == unknownKeyCode) {
        return std::nullopt;
    }
    // Named keys are tried before the typed characters, since those of Space or Return would fail
    // printable().
    if (const auto name = named().find(event.keyCode); name != named().end()) {
        return KelvaneShortcut{event.keyCode, mask, name->second};
    }
    const std::string characters = upperCased(event.charactersIgnoringModifiers);
    if (printable(characters)) {
        return KelvaneShortcut{event.keyCode, mask, characters};
    }
    return std::nullopt;
}

// Modifiers appear in a fixed order before the key, so the "toggle" default reads "⌃⌥⇧W".
std::string KelvaneShortcut::title() const {
    std::string text;
    text += (modifiers & classicModifier::control) ? "⌃" : "";
    text += (modifiers & classicModifier::option) ? "⌥" : "";
    text += (modifiers & classicModifier::shift) ? "⇧" : "";
    text += (modifiers & classicModifier::command) ? "⌘" : "";
    return text + key;
}

bool KelvaneShortcut::matches(const KeyEvent& event) const {
    // Equality, not a subset test: Control+Option+Shift+W does not match Control+Option+W.
    return event.keyCode == keyCode && modifiersOf(event) == modifiers;
}

// Ignores the key text, so two shortcuts on one key are the same even if recorded with different
// characters.
bool KelvaneShortcut::sameCombination(const KelvaneShortcut& other) const {
    return keyCode == other.keyCode && modifiers == other.modifiers;
}

std::string_view otherShortcutName(std::string_view name) {
    const auto& names = KelvaneShortcut::names;
    // Any name other than the first yields the first, so an unknown name is not reported.
    return name == names[0] ? names[1] : names[0];
}

} // namespace kelvane
