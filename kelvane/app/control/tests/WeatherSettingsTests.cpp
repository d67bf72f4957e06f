/*
 * Checks how WeatherSettings turns the values of a DefaultsStore into options and bounds, and how
 * it writes changes back. The tests prepare a JSON file or start without one, open a store on it
 * and then read the results from the settings, the store or the file. Reading orders and limits
 * the values but leaves the file as it is; storing is what changes it. Opening a second store on
 * the same file shows that a change was really saved.
 */
#include "kelvane/app/control/WeatherSettings.h"
#include "platform/core/Files.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

class WeatherSettingsTest : public ::testing::Test {
protected:
    // A store holding the given file contents, with the defaults registered.
    WeatherSettings settingsFrom(const std::string& contents) {
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions need a function that
        // returns void.
        EXPECT_TRUE(core::writeFileAtomically(file(), contents).has_value());
        return reopen();
    }
    WeatherSettings reopen() {
        // Replaces the previous store, so settings made by an earlier call must not be used after
        // this one. The new store starts from the file, as after a restart of the app.
        store = std::make_unique<core::DefaultsStore>(file());
        WeatherSettings settings(*store);
        settings.registerDefaults();
        return settings;
    }
    std::filesystem::path file() const { return folder / "kelvane/defaults.json"; }

    core::testing::TemporaryFolder folder;
    std::unique_ptr<core::DefaultsStore> store;
};

TEST_F(WeatherSettingsTest, AFreshInstallYieldsTheRegisteredDefaults) {
    const WeatherSettings settings = reopen();
    // The fields are extent, density, intensity, wind strength and whether snow is kept.
    EXPECT_EQ(settings.weatherOptions(), (WeatherOptions{0.70, 0.70, 0.65, 0.25, true}));
    EXPECT_EQ(settings.timingBounds(), (TimingBounds{25, 65, 120, 360}));
    EXPECT_FALSE(settings.automatic());
    EXPECT_FALSE(std::filesystem::exists(file())) << "registering writes nothing";
}

TEST_F(WeatherSettingsTest, StoredValuesAreReadAsFractionsAndOrderedBounds) {
    const WeatherSettings settings = settingsFrom(R"({"extent": 5, "density": 55.5,
        "intensity": 100, "wind": 0, "retain": false, "durationMin": 90, "durationMax": 30,
        "pauseMin": 20, "pauseMax": 10, "automatic": true})");
    // Percent becomes a fraction without rounding, so 55.5 gives 0.555.
    EXPECT_EQ(settings.weatherOptions(), (WeatherOptions{0.05, 0.555, 1.0, 0.0, false}));
    EXPECT_EQ(settings.timingBounds(), (TimingBounds{30, 90, 10, 20})) << "each pair ordered";
    EXPECT_TRUE(settings.automatic());
}

TEST_F(WeatherSettingsTest, BadStoredValuesFallBackWithoutLosingWhatTheUserStored) {
    // Numbers out of range are limited, while values of the wrong type give way to the default.
    // That includes \"automatic\": 1, a number that does not count as true.
    const std::string contents = R"({"extent": "wide", "density": -40, "intensity": 1e300,
        "wind": [25], "retain": "yes", "durationMin": -5, "durationMax": 1e308,
        "pauseMin": null, "pauseMax": {"seconds": 3}, "automatic": 1})";
    const WeatherSettings settings = settingsFrom(contents);
    const WeatherOptions options = settings.weatherOptions();
    EXPECT_DOUBLE_EQ(options.extent, 0.70) << "text reads as the registered default";
    EXPECT_DOUBLE_EQ(options.density, 0.0) << "negative reads as no density";
    EXPECT_DOUBLE_EQ(options.intensity, 1.0) << "huge reads as the full intensity";
    EXPECT_DOUBLE_EQ(options.windStrength, 0.25);
    EXPECT_TRUE(options.retainSnow);
    EXPECT_EQ(settings.timingBounds(), (TimingBounds{5, 86400, 120, 360}))
        << "negative and huge read as the bounds, wrong types as the defaults";
    EXPECT_FALSE(settings.automatic());
    EXPECT_EQ(core::readFile(file()).value_or(""), contents) << "reading rewrites nothing";
}

TEST_F(WeatherSettingsTest, SlidersAndTheKeepSnowBoxAreStored) {
    WeatherSettings settings = reopen();
    ASSERT_TRUE(settings.storeSlider("wind", 37.5).has_value());
    settings.storeRetain(OnOff::off);
    // A key that belongs to a timing field and a value that is not a number are both refused, and
    // the reread below shows that neither left a trace.
    EXPECT_FALSE(settings.storeSlider("durationMin", 50).has_value()) << "not a slider";
    EXPECT_FALSE(settings.storeSlider("extent", std::nan("")).has_value());

    // Read through a new store, so these values come from the file and not from memory.
    const WeatherSettings reread = reopen();
    EXPECT_DOUBLE_EQ(reread.weatherOptions().windStrength, 0.375);
    EXPECT_FALSE(reread.weatherOptions().retainSnow);
    EXPECT_EQ(reread.timingBounds().durationMin, 25);
    EXPECT_DOUBLE_EQ(reread.weatherOptions().extent, 0.70);
}

// Text typed into a timing field and the whole number of seconds that must then be in the store.
struct TimingCase {
    std::string key;
    std::string text;
    double stored;
};

TEST_F(WeatherSettingsTest, TimingTextIsParsedClampedAndRounded) {
    // A comma works as the decimal sign and the result is rounded: \"12,6\" gives 13 and \" 30.5
    // \" gives 31. Finite numbers are limited, to at least 2 for pauseMin, at least 5 for
    // durationMin and at most 86400 for pauseMax. Text that is no finite number, such as \"abc\",
    // \"12 s\", \"inf\" or \"1e400\", leaves the default in place.
    const std::vector<TimingCase> cases{
        {"pauseMin", "12,6", 13},    {"pauseMin", "1", 2},       {"pauseMax", "100000", 86400},
        {"pauseMin", "abc", 120},    {"durationMin", "4", 5},    {"durationMin", " 30.5 ", 31},
        {"durationMax", "+70", 70},  {"durationMin", "-3", 5},   {"pauseMax", "inf", 360},
        {"pauseMax", "nan", 360},    {"durationMin", "", 25},    {"durationMin", "2.5e1", 25},
        {"durationMin", "12 s", 25}, {"durationMin", "+-6", 25}, {"pauseMax", "1e400", 360},
    };
    for (const auto& timing : cases) {
        // Without this, a value stored by one row would be the starting point of the next, and a
        // rejected text would no longer show the default.
        std::filesystem::remove(file());
        WeatherSettings settings = reopen();
        const auto values = settings.storeTimingText(timing.key, timing.text);
        ASSERT_TRUE(values.has_value()) << timing.key;
        EXPECT_EQ(store->integerValue(timing.key), static_cast<std::int64_t>(timing.stored))
            << timing.key << " ← \"" << timing.text << "\"";
    }
}

TEST_F(WeatherSettingsTest, UnparsableTextKeepsTheStoredValue) {
    // 200 differs from the default of 120, so the test can tell keeping the stored value from
    // falling back to the default.
    WeatherSettings settings = settingsFrom(R"({"pauseMin": 200})");
    const auto values = settings.storeTimingText("pauseMin", "abc");
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->minimum, 200);
    EXPECT_EQ(store->integerValue("pauseMin"), 200);
}

TEST_F(WeatherSettingsTest, AMinimumAboveTheMaximumSwapsBothStoredValues) {
    WeatherSettings settings = reopen();
    // 90 exceeds the default maximum of 65, so the pair is stored as 65 and 90. The result carries
    // both keys and values, as an edit of one field can change the other.
    const auto durations = settings.storeTimingText("durationMin", "90");
    ASSERT_TRUE(durations.has_value());
    EXPECT_EQ(durations->minimumKey, "durationMin");
    EXPECT_EQ(durations->minimum, 65);
    EXPECT_EQ(durations->maximumKey, "durationMax");
    EXPECT_EQ(durations->maximum, 90);
    EXPECT_EQ(store->integerValue("durationMin"), 65);
    EXPECT_EQ(store->integerValue("durationMax"), 90);

    // The same from the other side: a maximum of 60 below the minimum of 120 becomes the minimum.
    const auto pauses = settings.storeTimingText("pauseMax", "60");
    ASSERT_TRUE(pauses.has_value());
    EXPECT_EQ(pauses->minimum, 60);
    EXPECT_EQ(pauses->maximum, 120);
    EXPECT_EQ(store->integerValue("pauseMin"), 60);
    EXPECT_EQ(store->integerValue("pauseMax"), 120);
}

TEST_F(WeatherSettingsTest, AnUnknownTimingFieldChangesNothing) {
    WeatherSettings settings = reopen();
    // \"extent\" is a valid slider key, but it is not a timing field.
    EXPECT_FALSE(settings.storeTimingText("extent", "40").has_value());
    EXPECT_FALSE(settings.storeTimingText("", "40").has_value());
    EXPECT_FALSE(std::filesystem::exists(file()));
}

} // namespace
} // namespace kelvane
