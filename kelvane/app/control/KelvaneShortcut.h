// One global shortcut: a virtual key code, a classic modifier mask and the text shown for the
// key; its stored form in the defaults, its title, and how key presses match or record it.
#pragma once

#include "platform/core/DefaultsStore.h"
#include "platform/core/Error.h"
#include "platform/desktop/keys/KeyEvent.h"

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

struct KelvaneShortcut {
    std::uint32_t keyCode = 0;
    std::uint32_t modifiers = 0; // classic modifier mask
    std::string key;

    // "automatic" and "toggle", in the order of their hot-key ids 1 and 2.
    static constexpr std::array<std::string_view, 2> names{"automatic", "toggle"};
    // The texts of the keys that type no printable character, by key code.
    static const std::map<std::uint32_t, std::string>& named();

    // The stored shortcut of that name: the default when nothing is stored, none when it is
    // switched off or the stored dictionary is malformed.
    static std::optional<KelvaneShortcut> load(const core::DefaultsStore& defaults,
                                               std::string_view name);
    // Stores the shortcut, or an empty dictionary (switched off) for none.
    static std::expected<void, core::Error> save(core::DefaultsStore& defaults,
                                                 const std::optional<KelvaneShortcut>& shortcut,
                                                 std::string_view name);
    // The classic mask of the event's control, option, shift and command keys.
    static std::uint32_t modifiersOf(const desktop::KeyEvent& event);
    // What a key press records: none unless control, option or command is held and the key has
    // a name or types a printable character.
    static std::optional<KelvaneShortcut> recorded(const desktop::KeyEvent& event);

    // The modifier symbols in the order ⌃⌥⇧⌘, then the key.
    std::string title() const;
    bool matches(const desktop::KeyEvent& event) const;
    bool sameCombination(const KelvaneShortcut& other) const;

    bool operator==(const KelvaneShortcut&) const = default;
};

// The name of the other shortcut: "toggle" for "automatic" and the other way round.
std::string_view otherShortcutName(std::string_view name);

} // namespace kelvane
