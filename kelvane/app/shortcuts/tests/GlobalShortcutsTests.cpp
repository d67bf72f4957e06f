/*
 * Drives GlobalShortcuts through a fake hot-key service and a defaults store on a file in a
 * temporary folder. A test presses a global combination with press, or types into Kelvane's own
 * windows with type, and then checks the counters, the status text, the stored shortcut and the
 * combinations the service holds. The fixture's install passes actions that write to these
 * counters, so a test has to call it before it expects any effect.
 */
#include "kelvane/app/control/KelvaneShortcut.h"
#include "kelvane/app/shortcuts/GlobalShortcuts.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/tests/TemporaryFolder.h"
#include "platform/desktop/keys/VirtualKeyCodes.h"
#include "platform/desktop/keys/testing/FakeHotKeyService.h"
#include "platform/desktop/keys/testing/KeyPresses.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

using namespace desktop;

using namespace desktop::modifierFlag;
using desktop::testing::keyPress;
// Both defaults use key code 13, the W key in these tests, and differ by 0x200, the bit for Shift:
// 0x1800 is ⌃⌥ and 0x1A00 is ⌃⌥⇧.
constexpr HotKeyCombination automaticDefault{13, 0x1800};
constexpr HotKeyCombination toggleDefault{13, 0x1A00};

// The order of the members matters: shortcuts uses defaults and service, also in its destructor,
// so it is declared after them and destroyed before them.
class GlobalShortcutsTest : public ::testing::Test {
protected:
    // The language is global and one test switches it to German, so each test sets it again for
    // the English texts it expects.
    GlobalShortcutsTest() { KelvaneLanguage::set(Language::english); }

    std::expected<void, core::Error> install() {
        return shortcuts.install(ShortcutActions{
            .toggleAutomatic = [this] { ++automaticToggles; },
            .toggleWeather = [this] { ++weatherToggles; },
            .showStatus = [this](const std::string& text) { status = text; },
            .textsChanged = [this] { ++textChanges; },
        });
    }

    // Reads through the store, so it shows what was saved and not what the object remembers.
    std::optional<KelvaneShortcut> stored(std::string_view name) const {
        return KelvaneShortcut::load(defaults, name);
    }

    core::testing::TemporaryFolder folder;
    core::DefaultsStore defaults{folder / "defaults.json"};
    desktop::testing::FakeHotKeyService service;
    GlobalShortcuts shortcuts{defaults, service};
    int automaticToggles = 0;
    int weatherToggles = 0;
    int textChanges = 0;
    std::string status;
};

TEST_F(GlobalShortcutsTest, TheDefaultShortcutsAreRegisteredAndDispatchedByTheirIds) {
    ASSERT_TRUE(install());
    EXPECT_EQ(service.registeredCombinations(),
              (std::vector<HotKeyCombination>{automaticDefault, toggleDefault}));

    EXPECT_EQ(service.press(automaticDefault), EventHandling::handled);
    EXPECT_EQ(service.press(toggleDefault), EventHandling::handled);
    EXPECT_EQ(automaticToggles, 1);
    EXPECT_EQ(weatherToggles, 1);
}

TEST_F(GlobalShortcutsTest, HotKeysOfAnotherSignatureOrIdAreNotHandled) {
    ASSERT_TRUE(install());
    // A known id under a foreign signature, then the right signature with the ids just outside the
    // valid 1 and 2.
    EXPECT_EQ(service.deliver({fourCharacterCode("ABCD"), 1}), EventHandling::notHandled);
    EXPECT_EQ(service.deliver({hotKeySignature, 3}), EventHandling::notHandled);
    EXPECT_EQ(service.deliver({hotKeySignature, 0}), EventHandling::notHandled);
    EXPECT_EQ(automaticToggles + weatherToggles, 0);
}

TEST_F(GlobalShortcutsTest, ACombinationHeldElsewhereIsReportedAndTheOtherStaysRegistered) {
    // The service refuses this combination as if another program had it. install still succeeds,
    // because a refused shortcut is only reported.
    service.heldElsewhere = {automaticDefault};
    ASSERT_TRUE(install());
    EXPECT_EQ(status, "Could not register ⌃⌥W.");
    EXPECT_EQ(service.registeredCombinations(), std::vector<HotKeyCombination>{toggleDefault});

    // Registering again with both refused gives one message with both titles, in the language set
    // at that moment.
    service.heldElsewhere = {automaticDefault, toggleDefault};
    KelvaneLanguage::set(Language::german);
    shortcuts.registerHotKeys();
    EXPECT_EQ(status, "⌃⌥W, ⌃⌥⇧W konnte nicht registriert werden.");
}

TEST_F(GlobalShortcutsTest, WithoutAHandlerNothingIsRegisteredButKelvanesWindowsStillMatch) {
    service.handlerAvailable = false;
    EXPECT_FALSE(install());
    EXPECT_TRUE(service.registeredCombinations().empty());

    // type returns true when the key was swallowed. The local monitor was set before the handler
    // failed, so the shortcut still acts here.
    EXPECT_TRUE(service.type(keyPress(13, control | option, "w")));
    EXPECT_EQ(automaticToggles, 1);
}

TEST_F(GlobalShortcutsTest, TheLocalMonitorMatchesTheShortcutsOnceAndPassesOtherKeysOn) {
    ASSERT_TRUE(install());
    // The first press toggles the weather, its repeat is swallowed without effect, and Num Lock
    // does not keep the third from matching "automatic". Control+W and a plain A match nothing and
    // are passed on, which leaves each counter at 1.
    EXPECT_TRUE(service.type(keyPress(13, control | option | shift, "w")));
    EXPECT_TRUE(service.type(keyPress(13, control | option | shift, "w", KeyRepeat::repeated)));
    EXPECT_TRUE(service.type(keyPress(13, control | option | numLock, "w")));
    EXPECT_FALSE(service.type(keyPress(13, control, "w")));
    EXPECT_FALSE(service.type(keyPress(0, 0, "a")));
    EXPECT_EQ(weatherToggles, 1);
    EXPECT_EQ(automaticToggles, 1);
}

TEST_F(GlobalShortcutsTest, RecordingANewCombinationSavesAndRegistersItAtOnce) {
    ASSERT_TRUE(install());
    shortcuts.recordShortcut("toggle");
    EXPECT_EQ(shortcuts.recording(), "toggle");
    EXPECT_EQ(status, "Press the new combination. Delete switches it off, Esc cancels.");
    // With no hot key registered, even a combination in use can arrive as an ordinary key press.
    EXPECT_EQ(service.registeredCombinations(), std::vector<HotKeyCombination>{});
    // The old combination now reaches the recording instead of toggling the weather.
    EXPECT_TRUE(service.type(keyPress(96, control | option)));

    EXPECT_EQ(shortcuts.recording(), std::nullopt);
    // The key press carried no text, so the name "F5" comes from the key code 96.
    EXPECT_EQ(stored("toggle"), (KelvaneShortcut{96, 0x1800, "F5"}));
    EXPECT_EQ(status, "Shortcut ⌃⌥F5 saved.");
    EXPECT_EQ(service.registeredCombinations(),
              (std::vector<HotKeyCombination>{automaticDefault, {96, 0x1800}}));
    EXPECT_EQ(service.press({96, 0x1800}), EventHandling::handled);
    EXPECT_EQ(weatherToggles, 1);
    // Once when the recording started and once when it ended.
    EXPECT_EQ(textChanges, 2);
}

TEST_F(GlobalShortcutsTest, KeysThatCannotBeAShortcutBeepAndTheRecordingGoesOn) {
    ASSERT_TRUE(install());
    shortcuts.recordShortcut("automatic");
    // Shift alone is not enough, as Shift+A is ordinary typing. The recording survives the
    // refusal, so the next press can still be saved.
    EXPECT_TRUE(service.type(keyPress(0, shift, "a")));
    EXPECT_EQ(service.beeps, 1);
    EXPECT_EQ(status, "Combine the key with ⌃, ⌥ or ⌘.");
    EXPECT_EQ(shortcuts.recording(), "automatic");

    EXPECT_TRUE(service.type(keyPress(0, command | shift, "a")));
    // 0x300 is Command, 0x100, plus Shift, 0x200; the typed "a" is stored as a capital.
    EXPECT_EQ(stored("automatic"), (KelvaneShortcut{0, 0x300, "A"}));
    EXPECT_EQ(status, "Shortcut ⇧⌘A saved.");
}

TEST_F(GlobalShortcutsTest, TheOtherShortcutsCombinationIsAlreadyInUse) {
    ASSERT_TRUE(install());
    shortcuts.recordShortcut("automatic");
    // This is the default of "toggle", so "automatic" must refuse it and keep its own ⌃⌥W.
    EXPECT_TRUE(service.type(keyPress(13, control | option | shift, "w")));
    EXPECT_EQ(service.beeps, 1);
    EXPECT_EQ(status, "⌃⌥⇧W is already in use.");
    EXPECT_EQ(shortcuts.recording(), "automatic");
    EXPECT_EQ(stored("automatic"), (KelvaneShortcut{13, 0x1800, "W"}));
}

TEST_F(GlobalShortcutsTest, DeleteSwitchesTheShortcutOffForGood) {
    ASSERT_TRUE(install());
    shortcuts.recordShortcut("toggle");
    EXPECT_TRUE(service.type(keyPress(virtualKey::deleteKey, 0)));
    EXPECT_EQ(status, "Shortcut switched off.");
    // Switched off is stored as an empty object. A missing value would bring the default back at
    // the next start.
    EXPECT_EQ(defaults.value("shortcut.toggle"), core::Json::object());
    EXPECT_EQ(service.registeredCombinations(), std::vector<HotKeyCombination>{automaticDefault});

    // A second store on the same file stands for the next start and must find the shortcut still
    // off.
    core::DefaultsStore reloaded(folder / "defaults.json");
    desktop::testing::FakeHotKeyService laterService;
    GlobalShortcuts later(reloaded, laterService);
    // Installing without actions is allowed, since empty ones are skipped.
    ASSERT_TRUE(later.install({}));
    EXPECT_EQ(laterService.registeredCombinations(),
              std::vector<HotKeyCombination>{automaticDefault});
}

TEST_F(GlobalShortcutsTest, ForwardDeleteSwitchesOffToo) {
    ASSERT_TRUE(install());
    shortcuts.recordShortcut("automatic");
    // Num Lock is not counted as a modifier, so this is still a bare Delete.
    EXPECT_TRUE(service.type(keyPress(virtualKey::forwardDelete, numLock)));
    EXPECT_EQ(stored("automatic"), std::nullopt);
}

TEST_F(GlobalShortcutsTest, EscapeTheSameButtonOrLosingTheFocusCancels) {
    ASSERT_TRUE(install());
    // Starts a recording, ends it in the given way and expects the state from before: no
    // recording, an empty status and both hot keys back. It can run several times in a row because
    // each cancel restores everything.
    const auto cancelWith = [this](const std::function<void()>& cancel) {
        shortcuts.recordShortcut("toggle");
        ASSERT_EQ(shortcuts.recording(), "toggle");
        cancel();
        EXPECT_EQ(shortcuts.recording(), std::nullopt);
        EXPECT_EQ(status, "");
        EXPECT_EQ(service.registeredCombinations(),
                  (std::vector<HotKeyCombination>{automaticDefault, toggleDefault}));
    };
    cancelWith([this] { EXPECT_TRUE(service.type(keyPress(virtualKey::escape, 0, "\x1b"))); });
    cancelWith([this] { shortcuts.recordShortcut("toggle"); });
    cancelWith([this] { service.loseFocus(); });
    // None of the three ways may have touched the stored combination.
    EXPECT_EQ(stored("toggle"), (KelvaneShortcut{13, 0x1A00, "W"}));
    // Without a recording, losing the focus changes nothing.
    status = "kept";
    service.loseFocus();
    EXPECT_EQ(status, "kept");
}

TEST_F(GlobalShortcutsTest, SwitchingToTheOtherButtonRecordsThatOne) {
    ASSERT_TRUE(install());
    shortcuts.recordShortcut("toggle");
    // No cancel is needed in between; the second name takes over at once.
    shortcuts.recordShortcut("automatic");
    EXPECT_EQ(shortcuts.recording(), "automatic");
    // An unknown name is only logged and does not end the recording.
    shortcuts.recordShortcut("nonsense");
    EXPECT_EQ(shortcuts.recording(), "automatic");
}

TEST_F(GlobalShortcutsTest, RemovingLeavesNoHotKeyAndNoMonitor) {
    ASSERT_TRUE(install());
    // Checks all three things that install sets up, since each is taken back by a separate call.
    shortcuts.remove();
    EXPECT_TRUE(service.registeredCombinations().empty());
    EXPECT_FALSE(service.hasHandler());
    EXPECT_FALSE(service.hasMonitor());
}

} // namespace
} // namespace kelvane
