/*
 * Checks how the language is chosen, read from disk, switched and stored. The choice itself is
 * tested as a pure function of its inputs, and files live in temporary folders. The current
 * language is shared by the whole process, so a test that depends on it sets it first.
 */
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/Files.h"
#include "platform/core/tests/FakeEnvironment.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <map>

namespace kelvane {
namespace {

using Languages = std::vector<std::string>;

// One row of the choice table: the two inputs of prefersEnglish and the answer expected for them.
struct ChoiceCase {
    std::optional<std::string> stored;
    Languages preferred;
    bool english;
};

TEST(KelvaneLanguage, ChoosesFromTheStoredValueElseTheFirstPreferredLanguage) {
    // Only the first preferred language counts: "fr_FR.UTF-8" before "de" still gives English. A
    // stored value is compared exactly, so "EN" means German even on an English system.
    const std::vector<ChoiceCase> cases{
        {std::nullopt, {"de_AT.UTF-8"}, false},
        {std::nullopt, {"de-AT", "en"}, false},
        {std::nullopt, {"fr_FR.UTF-8", "de"}, true},
        {std::nullopt, {"en_GB"}, true},
        {std::nullopt, {}, false},
        {std::nullopt, {"C"}, true},
        {"de", {"en_US"}, false},
        {"fr", {"en_US"}, false},
        {"", {"en_US"}, false},
        {"EN", {"en_US"}, false},
        {"en", {"de_DE"}, true},
        {"en", {}, true},
    };
    for (const auto& choice : cases) {
        EXPECT_EQ(KelvaneLanguage::prefersEnglish(choice.stored, choice.preferred), choice.english)
            << "stored " << choice.stored.value_or("(none)") << ", first preferred "
            << (choice.preferred.empty() ? "(none)" : choice.preferred.front());
    }
}

TEST(KelvaneLanguage, ReadsTheStoredChoiceWithoutTouchingADamagedFile) {
    core::testing::TemporaryFolder folder;
    // Both variables point into the temporary folder, which keeps the settings of the user running
    // the tests out of play.
    const core::Paths paths(core::testing::fakeEnvironment(
        {{"HOME", folder.path().string()}, {"XDG_CONFIG_HOME", (folder / "config").string()}}));
    const auto file = paths.defaultsFile("kelvane");
    EXPECT_EQ(KelvaneLanguage::storedChoice(paths), std::nullopt) << "no file yet";

    ASSERT_TRUE(core::writeFileAtomically(file, R"({"kelvaneLanguage": "en"})").has_value());
    EXPECT_EQ(KelvaneLanguage::storedChoice(paths), "en");

    ASSERT_TRUE(core::writeFileAtomically(file, R"({"kelvaneLanguage": 1})").has_value());
    EXPECT_EQ(KelvaneLanguage::storedChoice(paths), std::nullopt) << "not a string";

    // This text is not valid JSON, so reading fails as a whole, whereas the number above is valid
    // JSON of the wrong type.
    ASSERT_TRUE(core::writeFileAtomically(file, "{ damaged").has_value());
    EXPECT_EQ(KelvaneLanguage::storedChoice(paths), std::nullopt);
    EXPECT_EQ(core::readFile(file).value_or(""), "{ damaged") << "the file is left as it was";
}

TEST(KelvaneLanguage, TextEvaluatesOnlyTheChosenSide) {
    // An earlier test may have left either language in place, so the starting point is set
    // explicitly.
    KelvaneLanguage::set(Language::german);
    int englishEvaluations = 0;
    // Counts its own calls, which shows whether the English side was evaluated and not merely
    // discarded.
    const auto english = [&] {
        ++englishEvaluations;
        return std::string("Snow");
    };
    EXPECT_EQ(kelvaneText("Schnee", english), "Schnee");
    EXPECT_EQ(englishEvaluations, 0);
    EXPECT_EQ(KelvaneLanguage::code(), "de");

    KelvaneLanguage::set(Language::english);
    EXPECT_EQ(kelvaneText("Schnee", english), "Snow");
    EXPECT_EQ(englishEvaluations, 1);
    EXPECT_EQ(KelvaneLanguage::code(), "en");
    EXPECT_EQ(KelvaneLanguage::current(), Language::english);
}

TEST(KelvaneLanguage, ChangeStoresTheCodeAndConfirmsInTheNewLanguage) {
    core::testing::TemporaryFolder folder;
    core::DefaultsStore store(folder / "defaults.json");

    EXPECT_EQ(KelvaneLanguage::change(Language::german, store), "Sprache: Deutsch.");
    EXPECT_EQ(store.stringValue("kelvaneLanguage"), "de");
    EXPECT_EQ(KelvaneLanguage::change(Language::english, store), "Language: English.");
    // A second store opened on the same file shows that the value reached the disk and not just
    // the first store's memory.
    EXPECT_EQ(core::DefaultsStore(folder / "defaults.json").stringValue("kelvaneLanguage"), "en");
}

} // namespace
} // namespace kelvane
