/*
 * Follows the user's languages through two steps: preferredLanguages picks locale names from the
 * environment, and languageTags turns such names into tags for the web. Both tests are tables of
 * input and expected list, where order matters.
 */
#include "platform/core/PreferredLanguages.h"
#include "platform/core/tests/FakeEnvironment.h"

#include <gtest/gtest.h>
#include <map>

namespace core {
namespace {

using Languages = std::vector<std::string>;

TEST(PreferredLanguages, FirstSetVariableInGlibOrderAsAList) {
    struct Case {
        std::map<std::string, std::string> environment;
        Languages expected;
    };
    // LANGUAGE goes before LC_ALL, then LC_MESSAGES, then LANG, and the winner is not merged with
    // the others. LANGUAGE is split at its colons, with blanks trimmed and empty parts dropped.
    const std::vector<Case> cases = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
        {{{"LANG", "C.UTF-8"}}, {"C.UTF-8"}},
        {{{"LANGUAGE", "de_AT:de::en"}, {"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "en_US"}},
         {"de_AT", "de", "en"}},
        {{{"LANGUAGE", "::fr:de"}}, {"fr", "de"}},
        {{{"LANGUAGE", " de_CH : en "}}, {"de_CH", "en"}},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "de_DE.UTF-8"}},
         {"en_GB.UTF-8"}},
        {{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, {"fr_FR.UTF-8"}},
        // Empty values are unset, and so is a list with nothing between its colons.
        {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, {"en_US.UTF-8"}},
        {{{"LANGUAGE", ":"}, {"LANG", "en_US.UTF-8"}}, {"en_US.UTF-8"}},
        {{{"LANGUAGE", " : "}, {"LC_ALL", ""}, {"LANG", "de_DE"}}, {"de_DE"}},
    };
    // Each row is copied because operator[] in the failure message inserts a missing key, which a
    // const map does not allow.
    for (Case testCase : cases) {
        EXPECT_EQ(preferredLanguages(testing::fakeEnvironment(testCase.environment)),
                  testCase.expected)
            << "LANGUAGE=" << testCase.environment["LANGUAGE"]
            << " LANG=" << testCase.environment["LANG"];
    }
}

TEST(PreferredLanguages, LanguageTagsForTheWeb) {
    // Codeset and modifier are cut off, so de_AT@euro and de_AT.UTF-8 both become de-AT, kept once
    // at its first place. C, POSIX and a name with nothing before its dot give no tag.
    const std::vector<std::pair<Languages, Languages>> cases = {
        {{"de_DE.UTF-8", "en_US"}, {"de-DE", "en-US"}},
        {{"de_AT@euro", "de", "de_AT.UTF-8"}, {"de-AT", "de"}},
        {{"C", "C.UTF-8", "POSIX", ".UTF-8", "fr"}, {"fr"}},
        {{}, {}},
    };
    for (const auto& [locales, tags] : cases) {
        EXPECT_EQ(languageTags(locales), tags) << (locales.empty() ? "" : locales.front());
    }
}

} // namespace
} // namespace core
