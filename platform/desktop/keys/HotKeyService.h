// System-wide hot keys and the key presses of the program's own windows. Combinations are
// given in the original system's form (virtual key code, classic modifier mask); the window
// system's backend translates them by physical key. Main thread only.
#pragma once

#include "platform/core/Error.h"
#include "platform/desktop/keys/KeyEvent.h"

#include <cstdint>
#include <expected>
#include <functional>

namespace desktop {

struct HotKeyCombination {
    std::uint32_t keyCode = 0;
    std::uint32_t modifiers = 0; // classic modifier mask

    bool operator==(const HotKeyCombination&) const = default;
};

// Who registered a hot key: a four-character signature and a number of its own.
struct HotKeyIdentity {
    std::uint32_t signature = 0;
    std::uint32_t id = 0;

    bool operator==(const HotKeyIdentity&) const = default;
};

constexpr std::uint32_t fourCharacterCode(const char (&code)[5]) {
    return std::uint32_t(static_cast<unsigned char>(code[0])) << 24 |
           std::uint32_t(static_cast<unsigned char>(code[1])) << 16 |
           std::uint32_t(static_cast<unsigned char>(code[2])) << 8 |
           std::uint32_t(static_cast<unsigned char>(code[3]));
}

enum class EventHandling { handled, notHandled };
enum class KeyDisposition { passOn, swallow };

using HotKeyReference = std::uint64_t;
using HotKeyHandler = std::function<EventHandling(const HotKeyIdentity& pressed)>;

// Sees the key presses of the program's own windows before they do.
struct LocalKeyMonitor {
    std::function<KeyDisposition(const KeyEvent& event)> keyDown;
    // One of the program's windows lost the keyboard focus.
    std::function<void()> focusLost;
};

class HotKeyService {
public:
    virtual ~HotKeyService() = default;
    // Starts delivering presses of registered hot keys to the handler; fails where the window
    // system offers no global hot keys.
    virtual std::expected<void, core::Error> installHandler(HotKeyHandler handler) = 0;
    virtual void removeHandler() = 0;
    // Fails when the key cannot be typed on this keyboard or another program holds the
    // combination.
    virtual std::expected<HotKeyReference, core::Error>
    registerHotKey(const HotKeyCombination& combination, const HotKeyIdentity& identity) = 0;
    virtual void unregisterHotKey(HotKeyReference reference) = 0;
    // An empty monitor removes it.
    virtual void setLocalMonitor(LocalKeyMonitor monitor) = 0;
    virtual void beep() = 0;
};

} // namespace desktop
