/*
 * Checks the table between XKB key names and virtual key codes in both directions. A sample pins
 * exact codes, a sweep over generated names shows that no two of those keys share a code, and the
 * last test covers names and codes without an entry.
 */
#include "platform/desktop/keys/VirtualKeyCodes.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace desktop {
namespace {

struct KnownKey {
    const char* xkbName;
    std::uint32_t virtualKeyCode;
};

// A sample across the kinds of key, with the codes the stored shortcuts use.
TEST(VirtualKeyCodes, PhysicalKeysHaveTheOriginalSystemsCodes) {
    const KnownKey keys[] = {
        {"AC01", 0},  {"AD02", 13},  {"AB01", 6},   {"AD06", 16},  {"AE01", 18}, {"AE10", 29},
        {"AE11", 27}, {"BKSL", 42},  {"TLDE", 50},  {"SPCE", 49},  {"RTRN", 36}, {"TAB", 48},
        {"BKSP", 51}, {"ESC", 53},   {"DELE", 117}, {"LEFT", 123}, {"UP", 126},  {"FK01", 122},
        {"FK05", 96}, {"FK12", 111}, {"LSGT", 10},
    };
    for (const KnownKey& key : keys) {
        SCOPED_TRACE(key.xkbName);
        // Looking each pair up both ways also catches a code that leads back to a different name.
        EXPECT_EQ(virtualKeyCode(key.xkbName), key.virtualKeyCode);
        EXPECT_EQ(xkbKeyName(key.virtualKeyCode), key.xkbName);
    }
}

TEST(VirtualKeyCodes, EveryLetterDigitAndFunctionKeyHasOneCodeOfItsOwn) {
    std::set<std::uint32_t> codes;
    int named = 0;
    for (const char row : {'B', 'C', 'D', 'E'}) {
        for (int column = 1; column <= 12; ++column) {
            // Four characters and the terminator, as in "AB01".
            char name[5];
            std::snprintf(name, sizeof name, "A%c%02d", row, column);
            // The grid has 48 names, but the lower rows are shorter, so names without a code are
            // passed over and the total below checks how many were found.
            if (const auto code = virtualKeyCode(name)) {
                codes.insert(*code);
                ++named;
            }
        }
    }
    for (int function = 1; function <= 12; ++function) {
        char name[5];
        std::snprintf(name, sizeof name, "FK%02d", function);
        // An assertion, because the next line dereferences the result.
        ASSERT_TRUE(virtualKeyCode(name)) << name;
        codes.insert(*virtualKeyCode(name));
        ++named;
    }
    // Rows B (10 keys), C (11), D (12) and E (12), and F1–F12.
    EXPECT_EQ(named, 10 + 11 + 12 + 12 + 12);
    // The set drops duplicates, so its size equals the count of 57 only if all the codes differ.
    EXPECT_EQ(int(codes.size()), named);
}

TEST(VirtualKeyCodes, KeysOutsideTheTableHaveNoCode) {
    EXPECT_FALSE(virtualKeyCode("LFSH"));
    EXPECT_FALSE(virtualKeyCode(""));
    EXPECT_FALSE(xkbKeyName(unknownKeyCode));
}

} // namespace
} // namespace desktop
