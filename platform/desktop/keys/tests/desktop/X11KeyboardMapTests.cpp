// The keyboard of the virtual desktop's X server, switched between a US and a German layout
// with setxkbmap: the physical keys keep their codes, the texts follow the layout.
#include "platform/core/Process.h"
#include "platform/desktop/keys/VirtualKeyCodes.h"
#include "platform/desktop/keys/X11KeyboardMap.h"

// clang-format off
#include <gtest/gtest.h>
// Xlib after GoogleTest: its macros None and Bool clash with GoogleTest's names.
#include <X11/XKBlib.h>
// clang-format on

namespace desktop {
namespace {

// One key looked up by its virtual code under one layout, with the text expected from it.
struct LayoutCase {
    const char* layout;
    std::uint32_t virtualKeyCode;
    const char* text; // the key's base level
};

// Holds a connection of its own to the X server. The layout belongs to the server and outlives a
// test, so the destructor puts the US one back for whatever runs next.
class X11Keyboard : public ::testing::Test {
protected:
    X11Keyboard() : display(XOpenDisplay(nullptr)) {}
    ~X11Keyboard() override {
        setLayout("us");
        XCloseDisplay(display);
    }

    void setLayout(const char* layout) {
        const auto result = core::runProcess({"setxkbmap", layout});
        // A failed assertion leaves only this helper; the calling test goes on, already marked as
        // failed.
        ASSERT_TRUE(result && result->succeeded()) << layout;
    }

    // Reads the map afresh on each call, since a map taken before setLayout would still show the
    // old layout.
    X11KeyboardMap keyboard() {
        auto map = X11KeyboardMap::read(display);
        EXPECT_TRUE(map) << (map ? "" : map.error().message);
        return std::move(*map);
    }

    Display* display;
};

TEST_F(X11Keyboard, KeysAreTranslatedByPositionOnEveryLayout) {
    // Code 6 gives "z" on the US layout and "y" on the German one, and code 13 gives "w" on both
    // but "z" on the French. The function and arrow keys expect an empty text.
    const LayoutCase cases[] = {
        {"us", 13, "w"}, {"us", 6, "z"},  {"us", 16, "y"}, {"us", 27, "-"}, {"us", 41, ";"},
        {"us", 18, "1"}, {"us", 49, " "}, {"us", 96, ""},  {"us", 123, ""}, {"de", 13, "w"},
        {"de", 6, "y"},  {"de", 16, "z"}, {"de", 27, "ß"}, {"de", 41, "ö"}, {"de", 33, "ü"},
        {"de", 18, "1"}, {"de", 49, " "}, {"de", 122, ""}, {"de", 10, "<"}, {"fr", 0, "q"},
        {"fr", 12, "a"}, {"fr", 13, "z"}, {"fr", 46, ","},
    };
    for (const LayoutCase& key : cases) {
        SCOPED_TRACE(std::string(key.layout) + " " + std::to_string(key.virtualKeyCode));
        setLayout(key.layout);
        const X11KeyboardMap map = keyboard();
        const auto keycode = map.keycode(key.virtualKeyCode);
        ASSERT_TRUE(keycode);
        EXPECT_EQ(map.virtualKeyCode(*keycode), key.virtualKeyCode);
        // setxkbmap was given a single layout, so its symbols are in group 0.
        EXPECT_EQ(map.charactersIgnoringModifiers(*keycode, 0), key.text);
    }
}

TEST_F(X11Keyboard, ThePhysicalWKeyIsTheSameOnAGermanLayout) {
    setLayout("us");
    const unsigned usKeycode = *keyboard().keycode(virtualKey::w);
    setLayout("de");
    const X11KeyboardMap german = keyboard();
    // Comparing the optional with a plain value also fails when the key is not found.
    EXPECT_EQ(german.keycode(virtualKey::w), usKeycode);
    const KeyEvent event =
        german.keyEvent(usKeycode, ControlMask | Mod1Mask | ShiftMask, 0, KeyRepeat::firstPress);
    EXPECT_EQ(event.keyCode, virtualKey::w);
    EXPECT_EQ(event.modifierFlags,
              modifierFlag::control | modifierFlag::option | modifierFlag::shift);
    // Shift is held, yet the text is the lower-case letter, because it comes from the base level.
    EXPECT_EQ(event.charactersIgnoringModifiers, "w");
}

TEST_F(X11Keyboard, ClassicModifiersBecomeTheXModifierBitsOfThisKeyboard) {
    setLayout("us");
    const X11KeyboardMap map = keyboard();
    // Control is 4 and Mod1 is 8, so the mask is 12; Shift and Mod4 below give 1 | 64 = 65.
    EXPECT_EQ(map.xModifiers(classicModifier::control | classicModifier::option),
              unsigned(ControlMask | Mod1Mask));
    EXPECT_EQ(map.xModifiers(classicModifier::shift | classicModifier::command),
              unsigned(ShiftMask | Mod4Mask));
    // The order counts in this comparison: no lock, CapsLock, NumLock, then both, as 0, 2, 16 and
    // 18.
    EXPECT_EQ(map.lockVariants(),
              (std::array<unsigned, 4>{0, LockMask, Mod2Mask, LockMask | Mod2Mask}));
    EXPECT_EQ(map.modifierFlags(Mod4Mask | LockMask | Mod2Mask),
              modifierFlag::command | modifierFlag::capsLock | modifierFlag::numLock);
}

TEST_F(X11Keyboard, AKeyWithoutAPlaceInTheTableHasTheUnknownCode) {
    // No layout is set here, because the table goes by the key's name and not by what it types.
    const X11KeyboardMap map = keyboard();
    EXPECT_EQ(map.virtualKeyCode(50), unknownKeyCode); // the left shift key on evdev keyboards
}

// Keycodes of evdev keyboards: 50 left shift, 37 left control, 26 E, 67 F1.
TEST_F(X11Keyboard, ModifierKeysAndTheServersConsoleSwitchesAreToldApart) {
    const X11KeyboardMap map = keyboard();
    EXPECT_EQ(map.keyKind(50, 0, 0), KeyKind::modifier);
    // The kind comes from the key's base level, so a held Shift does not change it.
    EXPECT_EQ(map.keyKind(37, ShiftMask, 0), KeyKind::modifier);
    // Ctrl+Alt alone does not make a console switch; the key must also carry such a keysym on one
    // of its higher levels.
    EXPECT_EQ(map.keyKind(26, ControlMask | Mod1Mask, 0), KeyKind::ordinary);
    // The same F1 key is ordinary here, because Alt is not held and the higher levels are not
    // searched.
    EXPECT_EQ(map.keyKind(67, ControlMask | ShiftMask, 0), KeyKind::ordinary);
    EXPECT_EQ(map.keyKind(67, ControlMask | Mod1Mask, 0), KeyKind::consoleSwitch);
}

} // namespace
} // namespace desktop
