// Hot keys on the virtual desktop's X server, pressed with xdotool (through XTEST, as a
// keyboard would): grabs that work whatever the lock keys, a combination another client
// holds, and grabs that survive a change of layout.
#include "platform/core/Process.h"
#include "platform/desktop/keys/VirtualKeyCodes.h"
#include "platform/desktop/keys/X11HotKeyService.h"

// clang-format off
#include <gtest/gtest.h>
// Xlib after GoogleTest: its macros None and Bool clash with GoogleTest's names.
#include <X11/Xlib.h>
// clang-format on

#include <chrono>
#include <gtk/gtk.h>
#include <vector>

namespace desktop {
namespace {

constexpr HotKeyIdentity automaticKey{fourCharacterCode("TEST"), 1};
constexpr HotKeyIdentity toggleKey{fourCharacterCode("TEST"), 2};
constexpr HotKeyCombination controlOptionW{virtualKey::w,
                                           classicModifier::control | classicModifier::option};
constexpr HotKeyCombination controlOptionShiftW{
    virtualKey::w, classicModifier::control | classicModifier::option | classicModifier::shift};

void run(const std::vector<std::string>& arguments) {
    const auto result = core::runProcess(arguments);
    ASSERT_TRUE(result && result->succeeded()) << arguments.at(0) << " " << arguments.at(1);
}

class X11HotKeys : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gtk_init(nullptr, nullptr); }

    X11HotKeys() {
        const auto installed = service.installHandler([this](const HotKeyIdentity& identity) {
            pressed.push_back(identity);
            return EventHandling::handled;
        });
        EXPECT_TRUE(installed);
    }
    ~X11HotKeys() override { run({"setxkbmap", "us"}); }

    // Lets the main loop take the X events in until the count is reached or a second passed.
    void waitForPresses(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (pressed.size() < count && std::chrono::steady_clock::now() < deadline) {
            g_main_context_iteration(nullptr, FALSE);
        }
    }

    void press(const std::string& keys) {
        run({"xdotool", "key", keys});
        waitForPresses(pressed.size() + 1);
    }

    X11HotKeyService service{gdk_display_get_default()};
    std::vector<HotKeyIdentity> pressed;
};

TEST_F(X11HotKeys, ARegisteredCombinationFiresOncePerPressWhateverTheLockKeys) {
    ASSERT_TRUE(service.registerHotKey(controlOptionW, automaticKey));
    ASSERT_TRUE(service.registerHotKey(controlOptionShiftW, toggleKey));

    press("ctrl+alt+w");
    press("ctrl+alt+shift+w");
    run({"xdotool", "key", "Num_Lock", "Caps_Lock"});
    press("ctrl+alt+w");
    run({"xdotool", "key", "Num_Lock", "Caps_Lock"});
    press("ctrl+w"); // not registered

    EXPECT_EQ(pressed, (std::vector<HotKeyIdentity>{automaticKey, toggleKey, automaticKey}));
}

TEST_F(X11HotKeys, ACombinationAnotherClientHoldsFailsAndTheOtherOneStillWorks) {
    Display* other = XOpenDisplay(nullptr);
    ASSERT_TRUE(other);
    const int keycode = XKeysymToKeycode(other, XStringToKeysym("w"));
    XGrabKey(other, keycode, ControlMask | Mod1Mask, DefaultRootWindow(other), False, GrabModeAsync,
             GrabModeAsync);
    XSync(other, False);

    const auto refused = service.registerHotKey(controlOptionW, automaticKey);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "another program holds the combination");
    ASSERT_TRUE(service.registerHotKey(controlOptionShiftW, toggleKey));
    press("ctrl+alt+shift+w");
    XCloseDisplay(other);

    EXPECT_EQ(pressed, std::vector<HotKeyIdentity>{toggleKey});
}

TEST_F(X11HotKeys, UnregisteringReleasesTheCombinationForOtherClients) {
    const auto reference = service.registerHotKey(controlOptionW, automaticKey);
    ASSERT_TRUE(reference);
    service.unregisterHotKey(*reference);
    ASSERT_TRUE(service.registerHotKey(controlOptionW, toggleKey));
    press("ctrl+alt+w");
    EXPECT_EQ(pressed, std::vector<HotKeyIdentity>{toggleKey});
}

TEST_F(X11HotKeys, GrabsFollowALayoutChange) {
    const HotKeyCombination controlOptionZ{6, classicModifier::control | classicModifier::option};
    ASSERT_TRUE(service.registerHotKey(controlOptionZ, automaticKey));
    run({"setxkbmap", "de"});
    // The first letter key of the bottom row types "y" on a German keyboard.
    press("ctrl+alt+y");
    EXPECT_EQ(pressed, std::vector<HotKeyIdentity>{automaticKey});
}

} // namespace
} // namespace desktop
