/*
 * Checks how keyboard shortcuts are stored, shown as titles, compared with key events and recorded
 * from them. The store tests work on a real defaults file in a temporary folder and reopen it to
 * see what was kept. The other tests need no store and feed in made-up key presses. Stored
 * modifiers use one set of bits and key events another, so the expected masks are written out as
 * hexadecimal numbers.
 */
#include "kelvane/app/control/KelvaneShortcut.h"
#include "platform/core/tests/TemporaryFolder.h"
#include "platform/desktop/keys/VirtualKeyCodes.h"
#include "platform/desktop/keys/testing/KeyPresses.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

using namespace desktop;

using namespace desktop::modifierFlag;
using desktop::testing::keyPress;

class KelvaneShortcutStore : public ::testing::Test {
protected:
    // Declared before the store, whose initializer uses it; members are also destroyed in reverse
    // order, so the folder outlasts the store.
    core::testing::TemporaryFolder folder;
    core::DefaultsStore defaults{folder / "defaults.json"};
};

TEST_F(KelvaneShortcutStore, NothingStoredReadsAsTheDefaults) {
    // The modifier value is a sum of bits: 0x1000 control, 0x800 option and 0x200 shift give
    // 0x1A00, and without shift 0x1800.
    EXPECT_EQ(KelvaneShortcut::load(defaults, "toggle"), (KelvaneShortcut{13, 0x1A00, "W"}));
    EXPECT_EQ(KelvaneShortcut::load(defaults, "automatic"), (KelvaneShortcut{13, 0x1800, "W"}));
    EXPECT_EQ(KelvaneShortcut::load(defaults, "toggle")->title(), "⌃⌥⇧W");
    EXPECT_EQ(KelvaneShortcut::load(defaults, "automatic")->title(), "⌃⌥W");
}

TEST_F(KelvaneShortcutStore, ASavedShortcutIsStoredAsADictionaryAndReadBack) {
    const KelvaneShortcut shortcut{96, 0x1800, "F5"};
    ASSERT_TRUE(KelvaneShortcut::save(defaults, shortcut, "toggle"));
    EXPECT_EQ(defaults.value("shortcut.toggle"),
              (core::Json{{"keyCode", 96}, {"modifiers", 0x1800}, {"key", "F5"}}));
    // A second store on the same file shows that the shortcut reached the disk and not just the
    // memory of the first store.
    core::DefaultsStore reloaded(folder / "defaults.json");
    EXPECT_EQ(KelvaneShortcut::load(reloaded, "toggle"), shortcut);
}

TEST_F(KelvaneShortcutStore, SwitchedOffStaysOffAfterAReload) {
    ASSERT_TRUE(KelvaneShortcut::save(defaults, std::nullopt, "automatic"));
    // Off is stored as an empty object, because a missing entry reads as the default shortcut.
    // Removing the entry would switch the shortcut on again.
    EXPECT_EQ(defaults.value("shortcut.automatic"), core::Json::object());
    core::DefaultsStore reloaded(folder / "defaults.json");
    EXPECT_EQ(KelvaneShortcut::load(reloaded, "automatic"), std::nullopt);
    EXPECT_TRUE(KelvaneShortcut::load(reloaded, "toggle"));
}

TEST_F(KelvaneShortcutStore, MalformedStoredDictionariesReadAsOff) {
    // Most entries differ in one point from a valid shortcut; 6144 is 0x1800. They cover missing
    // keys, wrong types, fractions, a negative number and 4294967296, which is one more than 32
    // unsigned bits hold. The result is off, not the default.
    const core::Json malformed[] = {
        core::Json::object(),
        core::Json::parse(R"({"keyCode": 13, "modifiers": 6144})"),
        core::Json::parse(R"({"keyCode": "13", "modifiers": 6144, "key": "W"})"),
        core::Json::parse(R"({"keyCode": 13, "modifiers": 6144.5, "key": "W"})"),
        core::Json::parse(R"({"keyCode": 13.0, "modifiers": 6144, "key": "W"})"),
        core::Json::parse(R"({"keyCode": -1, "modifiers": 6144, "key": "W"})"),
        core::Json::parse(R"({"keyCode": 4294967296, "modifiers": 6144, "key": "W"})"),
        core::Json::parse(R"({"keyCode": 13, "modifiers": null, "key": "W"})"),
        core::Json::parse(R"({"keyCode": 13, "modifiers": 6144, "key": 7})"),
        core::Json::parse(R"({"keyCode": true, "modifiers": 6144, "key": "W"})"),
        core::Json::parse(R"([13, 6144, "W"])"),
        core::Json("⌃⌥W"),
        core::Json(13),
    };
    for (const core::Json& stored : malformed) {
        SCOPED_TRACE(stored.dump());
        ASSERT_TRUE(defaults.set("shortcut.toggle", stored));
        EXPECT_EQ(KelvaneShortcut::load(defaults, "toggle"), std::nullopt);
    }
}

TEST_F(KelvaneShortcutStore, TheLargestUnsignedValuesAreAccepted) {
    // 4294967295 is 2^32 - 1, the last value before the refused one above. No modifiers and an
    // empty key text are accepted on loading too, although recording would not produce them.
    ASSERT_TRUE(
        defaults.set("shortcut.toggle", core::Json::parse(R"({"keyCode": 4294967295, "modifiers": 0,
                                                   "key": ""})")));
    EXPECT_EQ(KelvaneShortcut::load(defaults, "toggle"), (KelvaneShortcut{4294967295U, 0, ""}));
}

TEST(KelvaneShortcut, TitlesShowTheModifiersInTheOrderControlOptionShiftCommand) {
    // The bits are combined in different orders here, but the title keeps its own order.
    EXPECT_EQ((KelvaneShortcut{0, 0x1000 | 0x800 | 0x200 | 0x100, "A"}.title()), "⌃⌥⇧⌘A");
    EXPECT_EQ((KelvaneShortcut{0, 0x100 | 0x200, "A"}.title()), "⇧⌘A");
    EXPECT_EQ((KelvaneShortcut{49, 0x1000, "Space"}.title()), "⌃Space");
    EXPECT_EQ((KelvaneShortcut{0, 0, "A"}.title()), "A");
}

TEST(KelvaneShortcut, ModifiersOfAnEventIgnoreTheLockKeys) {
    // The sum is 0x1000 + 0x800 + 0x200 + 0x100 = 0x1B00; caps lock and num lock add nothing.
    EXPECT_EQ(KelvaneShortcut::modifiersOf(keyPress(0, control | option | shift | command, "a")),
              0x1B00U);
    EXPECT_EQ(KelvaneShortcut::modifiersOf(keyPress(0, option | capsLock | numLock, "a")), 0x800U);
}

TEST(KelvaneShortcut, AnEventMatchesOnlyWithTheSameKeyAndExactlyTheSameModifiers) {
    const KelvaneShortcut automatic{13, 0x1800, "W"};
    EXPECT_TRUE(automatic.matches(keyPress(13, control | option, "w")));
    EXPECT_TRUE(automatic.matches(keyPress(13, control | option | numLock, "w")));
    // An extra shift must not match. The two default shortcuts share key 13 and differ only in
    // shift, so a looser comparison would let one press trigger both.
    EXPECT_FALSE(automatic.matches(keyPress(13, control | option | shift, "w")));
    EXPECT_FALSE(automatic.matches(keyPress(13, control, "w")));
    EXPECT_FALSE(automatic.matches(keyPress(12, control | option, "q")));
}

// One key press and the shortcut it should give; no value means that the press is refused.
struct RecordingCase {
    const char* what;
    KeyEvent event;
    std::optional<KelvaneShortcut> recorded;
};

TEST(KelvaneShortcut, RecordingTakesNamedKeysAndPrintableCharactersWithControlOptionOrCommand) {
    // A named key is accepted even if it types nothing, as F5 shows, while key 115 without text is
    // refused. Typed letters are stored in upper case, "ö" as "Ö". Shift may accompany control,
    // option or command but does not suffice alone.
    const RecordingCase cases[] = {
        {"shift alone is not enough", keyPress(0, shift, "a"), std::nullopt},
        {"no modifier", keyPress(0, 0, "a"), std::nullopt},
        {"command and shift", keyPress(0, command | shift, "a"), KelvaneShortcut{0, 0x300, "A"}},
        {"control and option with F5", keyPress(96, control | option, ""),
         KelvaneShortcut{96, 0x1800, "F5"}},
        {"control and space", keyPress(virtualKey::space, control, " "),
         KelvaneShortcut{49, 0x1000, "Space"}},
        {"return has a name", keyPress(virtualKey::returnKey, option, "\r"),
         KelvaneShortcut{36, 0x800, "↩"}},
        {"an arrow", keyPress(126, command, ""), KelvaneShortcut{126, 0x100, "↑"}},
        {"a German letter", keyPress(41, control | option, "ö"), KelvaneShortcut{41, 0x1800, "Ö"}},
        {"a digit", keyPress(18, control, "1"), KelvaneShortcut{18, 0x1000, "1"}},
        {"lock keys do not count", keyPress(0, shift | capsLock, "a"), std::nullopt},
        {"escape types a control character", keyPress(virtualKey::escape, control, "\x1b"),
         std::nullopt},
        {"delete types DEL", keyPress(117, control, "\x7f"), std::nullopt},
        {"a function-key character", keyPress(115, control, "\xef\x9c\xa9"), std::nullopt},
        {"a key that types nothing", keyPress(115, control, ""), std::nullopt},
        {"a key outside the table", keyPress(unknownKeyCode, control, "x"), std::nullopt},
        {"invalid UTF-8", keyPress(0, control, "\xff"), std::nullopt},
    };
    for (const RecordingCase& recording : cases) {
        // Adds the description of the case to a failure message, since all cases share one
        // expectation.
        SCOPED_TRACE(recording.what);
        EXPECT_EQ(KelvaneShortcut::recorded(recording.event), recording.recorded);
    }
}

TEST(KelvaneShortcut, TheNamedTableHasTheNineteenKeysWithoutACharacter) {
    EXPECT_EQ(KelvaneShortcut::named().size(), 19U);
    EXPECT_EQ(KelvaneShortcut::named().at(122), "F1");
    EXPECT_EQ(KelvaneShortcut::named().at(111), "F12");
    // The two shortcut names map to each other, so asking twice leads back to the first.
    EXPECT_EQ(otherShortcutName("automatic"), "toggle");
    EXPECT_EQ(otherShortcutName("toggle"), "automatic");
}

} // namespace
} // namespace kelvane
