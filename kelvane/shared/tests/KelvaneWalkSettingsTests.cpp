/*
 * Pins down the text form of the walk settings: encode must give the full four-part text, and
 * decode must return equal settings for it, accept some looser spellings and give nothing for
 * malformed ones. Each test runs through a table of cases.
 */
#include "kelvane/shared/KelvaneWalkSettings.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

TEST(KelvaneWalkSettings, EncodesWalkLanguageSledAndClock) {
    struct Case {
        KelvaneWalkSettings settings;
        const char* text;
    };
    // The text orders its parts as walk, language, sled, clock, unlike the struct: 1|de|0|1 is
    // walk on, German, sled off, clock on.
    const Case cases[] = {
        {{.walk = true, .sled = false, .clock = true, .language = Language::german}, "1|de|0|1"},
        {{.walk = false, .sled = true, .clock = false, .language = Language::german}, "0|de|1|0"},
        {{.walk = false, .sled = false, .clock = false, .language = Language::english}, "0|en|0|0"},
        {{.walk = true, .sled = true, .clock = true, .language = Language::english}, "1|en|1|1"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.settings.encode(), test.text);
        EXPECT_EQ(KelvaneWalkSettings::decode(test.text), test.settings) << test.text;
    }
}

TEST(KelvaneWalkSettings, DecodesShortAndLooseTexts) {
    struct Case {
        const char* text;
        KelvaneWalkSettings settings;
    };
    // Empty parts are skipped, so 1||en reads like 1|en, and flags missing at the end equal fields
    // left out of the initialiser.
    const Case cases[] = {
        {"1|en", {.walk = true, .language = Language::english}},
        {"1||en", {.walk = true, .language = Language::english}},
        {"|0|de|1|", {.sled = true, .language = Language::german}},
        {"0|de|1", {.sled = true, .language = Language::german}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(KelvaneWalkSettings::decode(test.text), test.settings) << test.text;
    }
}

TEST(KelvaneWalkSettings, RejectsMalformedTexts) {
    // Too few or too many parts, unknown or capitalised languages, spaces and flags other than a
    // single 0 or 1 all give nothing.
    const char* const rejected[] = {"",         "1",        "|||",    "1|fr|0|0", "2|en|0|0",
                                    "1|en|2|0", "1|en|0|x", "1|EN",   "en|1",     "1|en|0|0|0",
                                    " 1|en",    "1|en |0",  "yes|en", "1|de|11"};
    for (const char* text : rejected) {
        EXPECT_EQ(KelvaneWalkSettings::decode(text), std::nullopt) << '"' << text << '"';
    }
    EXPECT_EQ(KelvaneWalkSettings::decode(std::nullopt), std::nullopt);
}

} // namespace
} // namespace kelvane
