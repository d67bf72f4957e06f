/*
 * Runs the winter weather: it starts showers, draws their length, and in automatic mode keeps them
 * coming through a single one-shot timer. When that timer fires, beginShower() starts a shower and
 * schedules the next one, so the chain lasts as long as automaticOn is set. Settings changes are
 * stored first and then reread by updateOptions(), while all visible effects go through the
 * WeatherTargets.
 */
#include "kelvane/app/control/WeatherControl.h"

#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace kelvane {

WeatherControl::WeatherControl(core::DefaultsStore& store, core::Scheduler& timers,
                               core::RandomSource& randomSource, WeatherTargets& application)
    : settings(store), scheduler(timers), random(randomSource), targets(application) {}

WeatherControl::~WeatherControl() {
    // The timer's callback refers to this object and must not outlive it.
    cancelPendingShower();
}

void WeatherControl::registerDefaults() {
    settings.registerDefaults();
}

// Only reads the stored flag; no shower is scheduled until resumeAutomatic() is called.
void WeatherControl::restoreAutomatic() {
    automaticOn = settings.automatic();
}

void WeatherControl::resumeAutomatic() {
    if (automaticOn) {
        schedule(0);
    }
}

// New timing bounds count from the next draw on; a shower already scheduled keeps its time.
void WeatherControl::updateOptions() {
    currentOptions = settings.weatherOptions();
    bounds = settings.timingBounds();
    targets.applyOptions(currentOptions);
    if (targets.anySceneActive()) {
        targets.wakeAnimation();
    }
}

std::expected<void, core::Error> WeatherControl::sliderChanged(std::string_view key,
                                                               double percent) {
    auto stored = settings.storeSlider(key, percent);
    // On failure the method returns before updateOptions(), so the options in use stay as they
    // were.
    if (!stored) {
        core::logWarning(stored.error().message);
        return stored;
    }
    updateOptions();
    return {};
}

void WeatherControl::retainChanged(OnOff retain) {
    settings.storeRetain(retain);
    updateOptions();
}

std::expected<TimingFieldValues, core::Error> WeatherControl::timingChanged(std::string_view key,
                                                                            std::string_view text) {
    auto values = settings.storeTimingText(key, text);
    if (!values) {
        core::logWarning(values.error().message);
        return values;
    }
    updateOptions();
    return values;
}

void WeatherControl::beginShower(Precipitation precipitation) {
    targets.prepareDockForShower();
    latestPrecipitation = precipitation;
    const double duration = drawShowerDuration();
    targets.startShowers(precipitation, duration);
    if (automaticOn) {
        // The pause counts from the end of this shower: a duration of 60 and a pause of 120 put
        // the next start 180 seconds from now. A shower begun by hand in automatic mode therefore
        // also moves the pending one.
        schedule(duration + random.uniform(bounds.pauseMin, bounds.pauseMax));
    }
    targets.showStatus(showerStatus(precipitation));
    targets.wakeAnimation();
}

std::string WeatherControl::showerStatus(Precipitation precipitation) const {
    // Reported when drawing starts instead (App::compositorChanged).
    if (!targets.weatherVisible()) {
        return precipitation == Precipitation::cloudsOnly
                   ? kelvaneText("Die Schneewolken warten auf einen Compositing-Manager.",
                                 "The snow clouds are waiting for a compositing manager.")
                   : kelvaneText("Der Schneeschauer wartet auf einen Compositing-Manager.",
                                 "The snow shower is waiting for a compositing manager.");
    }
    if (precipitation == Precipitation::cloudsOnly) {
        return kelvaneText("Schneewolken ziehen auf.", "Snow clouds are moving in.");
    }
    if (targets.dockMeasurable()) {
        return kelvaneText("Schneeschauer läuft.", "Snow shower in progress.");
    }
    return kelvaneText("Schneeschauer läuft. Dock-Schnee: Freigabe fehlt.",
                       "Snow shower in progress. Dock snow needs permission.");
}

void WeatherControl::toggleAutomatic() {
    setAutomatic(automaticOn ? OnOff::off : OnOff::on);
    // setAutomatic() has already flipped the flag, so this tests the new mode.
    if (automaticOn) {
        schedule(0);
    } else {
        clearWeather();
    }
}

void WeatherControl::toggleWeather() {
    // Snow still lying counts as weather: with automatic mode off and no scene active, the first
    // call clears it and only a later one turns automatic mode on.
    const bool calm =
        !automaticOn && !targets.anySceneActive() && !targets.anySceneHasVisibleSnow();
    if (calm) {
        toggleAutomatic();
    } else {
        stopWeather();
    }
}

void WeatherControl::stopWeather() {
    // The mode must go off before clearWeather(), which keeps the pending shower while automatic
    // mode is on.
    setAutomatic(OnOff::off);
    clearWeather();
}

void WeatherControl::clearWeather() {
    targets.stopShowers();
    targets.showStatus(kelvaneText("Winterwetter beendet.", "Winter weather stopped."));
    targets.stopAnimationWhenIdle();
    dropPendingShowerUnlessAutomatic();
}

void WeatherControl::schedule(double delaySeconds) {
    // Cancelling first keeps at most one shower pending. A delay of 0 is raised to
    // shortestShowerDelaySeconds below.
    cancelPendingShower();
    scheduledShower = scheduler.schedule(std::max(delaySeconds, shortestShowerDelaySeconds),
                                         core::Repeat::once, [this] {
                                             // Cleared before beginShower(), which stores the id
                                             // of the next timer here; clearing it afterwards
                                             // would lose that id and the timer could no longer be
                                             // cancelled.
                                             scheduledShower = core::noTimer;
                                             // Automatic showers always carry snow.
                                             if (automaticOn) {
                                                 beginShower(Precipitation::snow);
                                             }
                                         });
}

void WeatherControl::dropPendingShowerUnlessAutomatic() {
    if (!automaticOn) {
        cancelPendingShower();
    }
}

double WeatherControl::drawShowerDuration() {
    return random.uniform(bounds.durationMin, bounds.durationMax);
}

bool WeatherControl::hasPendingShower() const {
    return scheduledShower != core::noTimer && scheduler.isScheduled(scheduledShower);
}

void WeatherControl::setAutomatic(OnOff automatic) {
    automaticOn = automatic == OnOff::on;
    settings.storeAutomatic(automatic);
    targets.showAutomatic(automatic);
}

// Does nothing without a pending timer, so it can be called repeatedly.
void WeatherControl::cancelPendingShower() {
    if (scheduledShower != core::noTimer) {
        scheduler.cancel(scheduledShower);
        scheduledShower = core::noTimer;
    }
}

} // namespace kelvane
