/*
 * Checks the choice between German and English, first for a single language text and then for the
 * environment variables that name the user's preference. Anything that is not German ends as "en".
 */
#include "platform/core/tests/FakeEnvironment.h"
#include "tockwell/native/Language.h"

#include <gtest/gtest.h>
#include <map>

namespace tockwell {
namespace {

TEST(NormalizeLanguage, GermanOnlyForTextsStartingWithDe) {
    // Spaces around the text and capitals do not matter, and only the first two letters decide:
    // "deu" is German, "ede" and "d" are not.
    const std::map<std::string, std::string> cases = {
        {"de", "de"},  {"de-DE", "de"}, {"DE", "de"}, {"de_AT", "de"}, {"  de-CH \n", "de"},
        {"DE ", "de"}, {"en-US", "en"}, {"fr", "en"}, {"", "en"},      {"   ", "en"},
        {"d", "en"},   {"ede", "en"},   {"C", "en"},  {"deu", "de"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(normalize_language(text), expected) << '"' << text << '"';
    }
}

TEST(SystemLanguage, FollowsTheFirstPreferenceInGlibOrder) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    // LANGUAGE wins over LANG, as do LC_ALL and LC_MESSAGES. Empty entries in the LANGUAGE list
    // are skipped, and the first real one decides: "::fr:de" gives English because fr comes first.
    // A list of ":" has no entry at all, so LANG is used.
    const std::vector<Case> cases = {
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANGUAGE", "de_CH:en"}, {"LANG", "en_US.UTF-8"}}, "de"},
        {{{"LANGUAGE", "::fr:de"}}, "en"},
        {{{"LANGUAGE", "::de"}}, "de"},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LC_MESSAGES", "de_AT.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "de"},
        {{{"LANGUAGE", ":"}, {"LANG", "de_DE"}}, "de"},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(system_language(core::testing::fakeEnvironment(testCase.environment)),
                  testCase.expected);
    }
}

} // namespace
} // namespace tockwell
