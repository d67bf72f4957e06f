/*
 * Translates between XKB key names and virtual key codes by searching one constant table in either
 * direction. Each name and each code occurs once in it, so the two functions undo each other for
 * the keys it holds; a new entry must keep that so.
 */
#include "platform/desktop/keys/VirtualKeyCodes.h"

#include <array>

namespace desktop {
namespace {

// The name views a string literal, so the view that xkbKeyName returns stays valid for the whole
// run. Codes do not follow the key positions strictly: AC06 has 4 and AC05 has 5.
struct PhysicalKey {
    std::string_view xkbName;
    std::uint32_t virtualKeyCode;
};

// The ANSI keyboard's letters, digits, punctuation, space, return, tab, the editing keys,
// arrows and F1–F12, by position. The ISO keyboard's extra key beside the left shift key
// has its own code.
constexpr std::array physicalKeys{
    PhysicalKey{"AC01", 0},   PhysicalKey{"AC02", 1},   PhysicalKey{"AC03", 2},
    PhysicalKey{"AC04", 3},   PhysicalKey{"AC06", 4},   PhysicalKey{"AC05", 5},
    PhysicalKey{"AB01", 6},   PhysicalKey{"AB02", 7},   PhysicalKey{"AB03", 8},
    PhysicalKey{"AB04", 9},   PhysicalKey{"LSGT", 10},  PhysicalKey{"AB05", 11},
    PhysicalKey{"AD01", 12},  PhysicalKey{"AD02", 13},  PhysicalKey{"AD03", 14},
    PhysicalKey{"AD04", 15},  PhysicalKey{"AD06", 16},  PhysicalKey{"AD05", 17},
    PhysicalKey{"AE01", 18},  PhysicalKey{"AE02", 19},  PhysicalKey{"AE03", 20},
    PhysicalKey{"AE04", 21},  PhysicalKey{"AE06", 22},  PhysicalKey{"AE05", 23},
    PhysicalKey{"AE12", 24},  PhysicalKey{"AE09", 25},  PhysicalKey{"AE07", 26},
    PhysicalKey{"AE11", 27},  PhysicalKey{"AE08", 28},  PhysicalKey{"AE10", 29},
    PhysicalKey{"AD12", 30},  PhysicalKey{"AD09", 31},  PhysicalKey{"AD07", 32},
    PhysicalKey{"AD11", 33},  PhysicalKey{"AD08", 34},  PhysicalKey{"AD10", 35},
    PhysicalKey{"RTRN", 36},  PhysicalKey{"AC09", 37},  PhysicalKey{"AC07", 38},
    PhysicalKey{"AC11", 39},  PhysicalKey{"AC08", 40},  PhysicalKey{"AC10", 41},
    PhysicalKey{"BKSL", 42},  PhysicalKey{"AB08", 43},  PhysicalKey{"AB10", 44},
    PhysicalKey{"AB06", 45},  PhysicalKey{"AB07", 46},  PhysicalKey{"AB09", 47},
    PhysicalKey{"TAB", 48},   PhysicalKey{"SPCE", 49},  PhysicalKey{"TLDE", 50},
    PhysicalKey{"BKSP", 51},  PhysicalKey{"ESC", 53},   PhysicalKey{"FK05", 96},
    PhysicalKey{"FK06", 97},  PhysicalKey{"FK07", 98},  PhysicalKey{"FK03", 99},
    PhysicalKey{"FK08", 100}, PhysicalKey{"FK09", 101}, PhysicalKey{"FK11", 103},
    PhysicalKey{"FK10", 109}, PhysicalKey{"FK12", 111}, PhysicalKey{"HOME", 115},
    PhysicalKey{"PGUP", 116}, PhysicalKey{"DELE", 117}, PhysicalKey{"FK04", 118},
    PhysicalKey{"END", 119},  PhysicalKey{"FK02", 120}, PhysicalKey{"PGDN", 121},
    PhysicalKey{"FK01", 122}, PhysicalKey{"LEFT", 123}, PhysicalKey{"RGHT", 124},
    PhysicalKey{"DOWN", 125}, PhysicalKey{"UP", 126},
};

} // namespace

// "AD02" gives 13, which is virtualKey::w. The comparison is exact, so a name in lower case or
// padded to four characters, such as "TAB" with a space, is not found.
std::optional<std::uint32_t> virtualKeyCode(std::string_view name) {
    for (const PhysicalKey& key : physicalKeys) {
        if (key.xkbName == name) {
            return key.virtualKeyCode;
        }
    }
    // No value rather than 0, because 0 is the real code of AC01.
    return std::nullopt;
}

// The reverse search: 36 gives "RTRN".
std::optional<std::string_view> xkbKeyName(std::uint32_t code) {
    for (const PhysicalKey& key : physicalKeys) {
        if (key.virtualKeyCode == code) {
            return key.xkbName;
        }
    }
    // Reached for gaps in the table such as 52, and for unknownKeyCode, so callers must test the
    // result before using the name.
    return std::nullopt;
}

} // namespace desktop
