// Key presses for tests, written the short way.
#pragma once

#include "platform/desktop/keys/KeyEvent.h"

#include <string>

namespace desktop::testing {

inline KeyEvent keyPress(std::uint32_t keyCode, std::uint32_t modifierFlags,
                         std::string characters = "", KeyRepeat repeat = KeyRepeat::firstPress) {
    return KeyEvent{keyCode, modifierFlags, std::move(characters), repeat};
}

} // namespace desktop::testing
