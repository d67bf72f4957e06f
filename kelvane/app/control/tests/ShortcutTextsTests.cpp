/*
 * Checks the titles and tooltip that shortcutTexts() builds from the stored shortcuts, the current
 * language and the button that is recording, if there is one. Each test has a store in its own
 * temporary folder, so a shortcut saved in one test cannot reach another.
 */
#include "kelvane/app/control/KelvaneShortcut.h"
#include "kelvane/app/control/ShortcutTexts.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

class ShortcutTextsTest : public ::testing::Test {
protected:
    // The language is shared state outside the fixture, so it is reset on both sides of a test;
    // GermanTexts would otherwise leave German behind.
    ShortcutTextsTest() { KelvaneLanguage::set(Language::english); }
    ~ShortcutTextsTest() override { KelvaneLanguage::set(Language::english); }

    // Declared before the store, whose path is built from it.
    core::testing::TemporaryFolder folder;
    core::DefaultsStore defaults{folder / "defaults.json"};
};

TEST_F(ShortcutTextsTest, ButtonsCheckboxAndTooltipShowTheStoredShortcuts) {
    const ShortcutTexts texts = shortcutTexts(defaults, std::nullopt);
    EXPECT_EQ(texts.buttonTitles.at("automatic"), "Automatic: ⌃⌥W");
    EXPECT_EQ(texts.buttonTitles.at("toggle"), "On/off: ⌃⌥⇧W");
    EXPECT_EQ(texts.automaticWeatherTitle, "Automatic winter weather (⌃⌥W)");
    EXPECT_EQ(texts.automaticWeatherTooltip, "⌃⌥⇧W toggles all desktop effects.");
}

TEST_F(ShortcutTextsTest, ARecordingButtonAsksForKeysAndSwitchedOffShortcutsShowADash) {
    // Saving nullopt switches a shortcut off, which differs from saving nothing: the first test
    // saves nothing and still sees ⌃⌥W.
    ASSERT_TRUE(KelvaneShortcut::save(defaults, std::nullopt, "toggle"));
    ASSERT_TRUE(KelvaneShortcut::save(defaults, std::nullopt, "automatic"));
    const ShortcutTexts texts = shortcutTexts(defaults, "automatic");
    EXPECT_EQ(texts.buttonTitles.at("automatic"), "Press keys …");
    EXPECT_EQ(texts.buttonTitles.at("toggle"), "On/off: –");
    EXPECT_EQ(texts.automaticWeatherTitle, "Automatic winter weather");
    EXPECT_EQ(texts.automaticWeatherTooltip, std::nullopt);
}

TEST_F(ShortcutTextsTest, GermanTexts) {
    KelvaneLanguage::set(Language::german);
    // Recording replaces just the button title; the tooltip below still names the stored ⌃⌥⇧W.
    const ShortcutTexts texts = shortcutTexts(defaults, "toggle");
    EXPECT_EQ(texts.buttonTitles.at("automatic"), "Automatik: ⌃⌥W");
    EXPECT_EQ(texts.buttonTitles.at("toggle"), "Tasten drücken …");
    EXPECT_EQ(texts.automaticWeatherTitle, "Automatisches Winterwetter (⌃⌥W)");
    EXPECT_EQ(texts.automaticWeatherTooltip, "⌃⌥⇧W schaltet alle Desktop-Effekte ein oder aus.");
}

} // namespace
} // namespace kelvane
