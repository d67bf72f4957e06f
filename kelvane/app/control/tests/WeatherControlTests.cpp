/*
 * Drives a WeatherControl by hand and checks what it stores, schedules and tells its targets.
 * ManualScheduler supplies the clock, so a timer fires when a test advances time, and
 * RecordingTargets keeps the showers, statuses and calls for inspection. Automatic mode forms a
 * loop: a timer starts a shower, and that shower schedules the next one. The tests follow this
 * loop through turning on, manual showers, clearing, stopping and destruction, and also check how
 * changed settings reach the scenes.
 */
#include "kelvane/app/control/WeatherControl.h"
#include "kelvane/app/control/tests/RecordingTargets.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace kelvane {
namespace {

using testing::RecordingTargets;

class WeatherControlTest : public ::testing::Test {
protected:
    // The defaults must be registered before updateOptions() reads them; the ranges expected in
    // the tests below are those defaults.
    WeatherControlTest() {
        KelvaneLanguage::set(Language::english);
        control.registerDefaults();
        control.updateOptions();
    }

    double now() const { return scheduler.monotonicSeconds(); }

    // The order matters: the store needs the folder, the targets need the scheduler, and the
    // control refers to the members before it. Being declared last, the control is destroyed
    // first, while all of them still exist.
    core::testing::TemporaryFolder folder;
    core::DefaultsStore store{folder / "defaults.json"};
    core::ManualScheduler scheduler;
    // A fixed seed makes the drawn durations and pauses repeatable. The tests still check ranges
    // and not exact draws.
    core::SeededRandomSource random{7};
    RecordingTargets targets{scheduler};
    WeatherControl control{store, scheduler, random, targets};
};

TEST_F(WeatherControlTest, TurningAutomaticOnSnowsAfterTheShortestDelay) {
    control.toggleAutomatic();
    EXPECT_TRUE(control.automatic());
    EXPECT_TRUE(store.boolValue("automatic"));
    EXPECT_EQ(targets.checkbox, OnOff::on);
    EXPECT_DOUBLE_EQ(scheduler.secondsUntilNextTimer(), 0.05);
    // Turning the mode on just schedules; the shower itself waits for the timer, even with the
    // shortest delay.
    EXPECT_TRUE(targets.showers.empty());

    scheduler.advance(0.05);
    ASSERT_EQ(targets.showers.size(), 1u);
    EXPECT_EQ(targets.showers[0].precipitation, Precipitation::snow);
    EXPECT_DOUBLE_EQ(targets.showers[0].startedAt, 0.05);
    EXPECT_EQ(targets.dockPreparations, 1);
    EXPECT_EQ(targets.status, "Snow shower in progress.");
}

TEST_F(WeatherControlTest, EachAutomaticShowerSchedulesTheNextAfterItsDurationAndAPause) {
    control.toggleAutomatic();
    scheduler.advance(0.05);
    for (int shower = 1; shower <= 4; ++shower) {
        const auto& latest = targets.showers.back();
        EXPECT_GE(latest.durationSeconds, 25);
        EXPECT_LE(latest.durationSeconds, 65);
        // The wait until the next timer covers the running shower and the pause after it. For a
        // shower of 40 s with the next timer 240 s after its start, the pause is 240 - 40 = 200 s.
        // This has to be worked out before the clock advances and another shower is recorded.
        const double pause =
            latest.startedAt + scheduler.secondsUntilNextTimer() - now() - latest.durationSeconds;
        EXPECT_GE(pause, 120);
        EXPECT_LE(pause, 360);
        scheduler.advance(scheduler.secondsUntilNextTimer());
        EXPECT_EQ(targets.showers.size(), static_cast<std::size_t>(shower + 1));
    }
    EXPECT_EQ(scheduler.scheduledCount(), 1u) << "one pending shower at a time";
}

TEST_F(WeatherControlTest, AManualShowerReplacesThePendingAutomaticOne) {
    control.toggleAutomatic();
    scheduler.advance(0.05);
    // Ten seconds is well short of the earliest next shower, 25 + 120 = 145 s after the first, so
    // an automatic shower is still pending when the clouds are asked for.
    scheduler.advance(10);
    control.cloudsNow();
    ASSERT_EQ(targets.showers.size(), 2u);
    const auto& manual = targets.showers.back();
    EXPECT_EQ(manual.precipitation, Precipitation::cloudsOnly);
    EXPECT_EQ(targets.status, "Snow clouds are moving in.");
    EXPECT_EQ(scheduler.scheduledCount(), 1u);
    // The new timer counts from the manual shower, so the automatic one cannot begin during it or
    // within the shortest pause of 120 s after it.
    EXPECT_GE(scheduler.secondsUntilNextTimer(), manual.durationSeconds + 120);

    scheduler.advance(scheduler.secondsUntilNextTimer());
    EXPECT_EQ(targets.showers.back().precipitation, Precipitation::snow)
        << "automatic showers always carry snow";
}

TEST_F(WeatherControlTest, AManualShowerWithoutAutomaticSchedulesNothing) {
    control.snowNow();
    ASSERT_EQ(targets.showers.size(), 1u);
    EXPECT_FALSE(control.hasPendingShower());
    EXPECT_EQ(targets.wakes, 1);
    EXPECT_EQ(control.currentPrecipitation(), Precipitation::snow);

    // Dock snow that cannot be measured does not prevent the shower; it just adds the hint to the
    // status.
    targets.measurable = false;
    control.snowNow();
    EXPECT_EQ(targets.status, "Snow shower in progress. Dock snow needs permission.");
}

TEST_F(WeatherControlTest, AShowerNobodyCanSeeSaysThatItWaitsForACompositor) {
    // The two precipitations and two languages give four different sentences, so each combination
    // is listed. The language left at the end does no harm, as the fixture sets English again for
    // the next test.
    targets.visible = false;
    struct Case {
        Precipitation precipitation;
        Language language;
        const char* status;
    };
    const Case cases[] = {
        {Precipitation::snow, Language::english,
         "The snow shower is waiting for a compositing manager."},
        {Precipitation::cloudsOnly, Language::english,
         "The snow clouds are waiting for a compositing manager."},
        {Precipitation::snow, Language::german,
         "Der Schneeschauer wartet auf einen Compositing-Manager."},
        {Precipitation::cloudsOnly, Language::german,
         "Die Schneewolken warten auf einen Compositing-Manager."},
    };
    for (const Case& item : cases) {
        KelvaneLanguage::set(item.language);
        control.beginShower(item.precipitation);
        EXPECT_EQ(targets.status, item.status);
    }
    EXPECT_EQ(targets.showers.size(), 4u) << "the showers still start, to show once drawn";
}

TEST_F(WeatherControlTest, TurningAutomaticOffClearsAndDropsThePendingShower) {
    control.toggleAutomatic();
    scheduler.advance(0.05);
    control.toggleAutomatic();
    EXPECT_FALSE(control.automatic());
    EXPECT_FALSE(store.boolValue("automatic"));
    EXPECT_EQ(targets.checkbox, OnOff::off);
    EXPECT_EQ(targets.stops, 1);
    EXPECT_EQ(targets.idleChecks, 1);
    EXPECT_EQ(targets.status, "Winter weather stopped.");
    // An automatic shower had already started and scheduled its successor, so this covers a timer
    // made by the loop and not just the first one.
    EXPECT_EQ(scheduler.scheduledCount(), 0u);
}

// The starting weather of one round and whether toggleWeather() should answer it by starting
// automatic mode. When startsAutomatic is false, the toggle has to stop the weather instead.
struct ToggleCase {
    const char* name;
    bool automatic;
    bool active;
    bool visibleSnow;
    bool startsAutomatic;
};

TEST_F(WeatherControlTest, ToggleWeatherStartsOnlyFromCalmWeather) {
    const std::vector<ToggleCase> cases{
        {"calm", false, false, false, true},
        {"manual shower running", false, true, false, false},
        {"snow still lies", false, false, true, false},
        {"automatic pausing", true, false, false, false},
        {"automatic showering", true, true, true, false},
    };
    for (const auto& toggle : cases) {
        // toggleAutomatic() flips the mode, so it is called just when the round needs the other
        // state. The clock never advances here, so no shower starts by itself and the flags set
        // below remain as the case gives them.
        if (toggle.automatic != control.automatic()) {
            control.toggleAutomatic();
        }
        targets.active = toggle.active;
        targets.visibleSnow = toggle.visibleSnow;
        // Counted after the setup, because the rounds share one set of targets and stops add up
        // across them.
        const int stopsBefore = targets.stops;

        control.toggleWeather();
        EXPECT_EQ(control.automatic(), toggle.startsAutomatic) << toggle.name;
        EXPECT_EQ(store.boolValue("automatic"), toggle.startsAutomatic) << toggle.name;
        EXPECT_EQ(control.hasPendingShower(), toggle.startsAutomatic) << toggle.name;
        EXPECT_EQ(targets.stops, stopsBefore + (toggle.startsAutomatic ? 0 : 1)) << toggle.name;
        if (!toggle.startsAutomatic) {
            EXPECT_FALSE(targets.visibleSnow) << toggle.name << ": lying snow is cleared";
        }
        // Returns to automatic off with nothing pending, the state the next round starts from.
        control.stopWeather();
    }
}

TEST_F(WeatherControlTest, ClearingKeepsTheAutomaticModeAndItsSchedule) {
    control.toggleAutomatic();
    // clearWeather() removes what is showing and leaves the loop alone, whereas stopWeather()
    // below ends the mode and drops its timer.
    control.clearWeather();
    EXPECT_TRUE(control.automatic());
    EXPECT_TRUE(control.hasPendingShower());
    control.stopWeather();
    EXPECT_FALSE(control.automatic());
    EXPECT_FALSE(control.hasPendingShower());
}

TEST_F(WeatherControlTest, ALaunchWithAutomaticStoredSchedulesTheFirstShower) {
    ASSERT_TRUE(store.set("automatic", true).has_value());
    // A launch takes two steps: restoreAutomatic() takes over the stored mode, and
    // resumeAutomatic() then schedules the first shower.
    control.restoreAutomatic();
    EXPECT_TRUE(control.automatic());
    control.resumeAutomatic();
    EXPECT_DOUBLE_EQ(scheduler.secondsUntilNextTimer(), 0.05);
    scheduler.advance(0.05);
    EXPECT_EQ(targets.showers.size(), 1u);
}

TEST_F(WeatherControlTest, TheScheduleHonoursTheShortestDelayAndFiresOnlyWhileAutomatic) {
    // A negative delay is raised to the shortest one, 0.05 s. The second call replaces that timer,
    // which is why the count stays at one.
    control.schedule(-3);
    EXPECT_DOUBLE_EQ(scheduler.secondsUntilNextTimer(), 0.05);
    control.schedule(2);
    EXPECT_EQ(scheduler.scheduledCount(), 1u);
    // The timer does fire here, but the mode is checked at that moment, so it neither starts a
    // shower nor schedules another.
    scheduler.advance(2);
    EXPECT_TRUE(targets.showers.empty()) << "the mode is off";
    EXPECT_FALSE(control.hasPendingShower());
}

TEST_F(WeatherControlTest, ReversedBoundsStillGiveShowersWithinThem) {
    ASSERT_TRUE(store.set("durationMin", 90).has_value());
    ASSERT_TRUE(store.set("durationMax", 30).has_value());
    // Values written straight to the store reach the control through updateOptions(). The pair 90
    // and 30 is then used as the range 30 to 90.
    control.updateOptions();
    for (int shower = 0; shower < 20; ++shower) {
        const double duration = control.drawShowerDuration();
        EXPECT_GE(duration, 30);
        EXPECT_LE(duration, 90);
    }
}

TEST_F(WeatherControlTest, OptionChangesReachTheScenesAndWakeThemWhileActive) {
    // Sliders work in percent and scenes in fractions, so 40 arrives as 0.40.
    ASSERT_TRUE(control.sliderChanged("extent", 40).has_value());
    EXPECT_DOUBLE_EQ(targets.applied.back().extent, 0.40);
    EXPECT_EQ(targets.wakes, 0) << "nothing to show while idle";

    targets.active = true;
    control.retainChanged(OnOff::off);
    EXPECT_FALSE(targets.applied.back().retainSnow);
    EXPECT_FALSE(control.options().retainSnow);
    EXPECT_EQ(targets.wakes, 1);

    const std::size_t appliedBefore = targets.applied.size();
    // An unknown key is refused before the scenes are told, so the number of applied options stays
    // the same.
    EXPECT_FALSE(control.sliderChanged("color", 40).has_value());
    EXPECT_EQ(targets.applied.size(), appliedBefore);
}

TEST_F(WeatherControlTest, TimingChangesUpdateTheBoundsInMemory) {
    // 400 lies above the stored maximum of 360, so the two swap: 360 becomes the minimum and 400
    // the maximum.
    const auto values = control.timingChanged("pauseMin", "400");
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->minimum, 360);
    EXPECT_EQ(values->maximum, 400);
    EXPECT_EQ(control.timingBounds().pauseMin, 360);
    EXPECT_EQ(control.timingBounds().pauseMax, 400);
    EXPECT_FALSE(control.timingChanged("unknown", "4").has_value());
}

// Uses its own objects instead of the fixture, because the control has to be destroyed while the
// scheduler and targets live on.
TEST(WeatherControlLifetime, DestroyingTheControlCancelsItsTimer) {
    core::testing::TemporaryFolder folder;
    core::DefaultsStore store(folder / "defaults.json");
    core::ManualScheduler scheduler;
    core::SeededRandomSource random(1);
    RecordingTargets targets(scheduler);
    {
        WeatherControl control(store, scheduler, random, targets);
        control.toggleAutomatic();
        EXPECT_EQ(scheduler.scheduledCount(), 1u);
    }
    EXPECT_EQ(scheduler.scheduledCount(), 0u);
    // Goes well past the 0.05 s delay, so a timer that had survived the control would fire here.
    scheduler.advance(1);
    EXPECT_TRUE(targets.showers.empty());
}

} // namespace
} // namespace kelvane
