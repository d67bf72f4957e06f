// Decides when it snows: showers by hand, the automatic mode that alternates random showers
// and pauses, stopping and clearing, and the weather settings pushed into the scenes.
#pragma once

#include "kelvane/app/control/WeatherSettings.h"
#include "kelvane/app/control/WeatherTargets.h"
#include "platform/core/DefaultsStore.h"
#include "platform/core/Error.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Scheduler.h"

#include <expected>
#include <string_view>

namespace kelvane {

// The shortest delay of a scheduled shower, in seconds.
inline constexpr double shortestShowerDelaySeconds = 0.05;

class WeatherControl {
public:
    WeatherControl(core::DefaultsStore& store, core::Scheduler& timers,
                   core::RandomSource& randomSource, WeatherTargets& application);
    ~WeatherControl();
    WeatherControl(const WeatherControl&) = delete;
    WeatherControl& operator=(const WeatherControl&) = delete;

    // Launch: registers the defaults and reads the automatic mode.
    void registerDefaults();
    void restoreAutomatic();
    // Launch, later: with the automatic mode on, the first shower follows at once.
    void resumeAutomatic();

    // Reloads the options and timing bounds and pushes the options into the scenes.
    void updateOptions();
    std::expected<void, core::Error> sliderChanged(std::string_view key, double percent);
    void retainChanged(OnOff retain);
    // The timing field with that key was edited; answers what both fields of its pair show.
    std::expected<TimingFieldValues, core::Error> timingChanged(std::string_view key,
                                                                std::string_view text);

    void snowNow() { beginShower(Precipitation::snow); }
    void cloudsNow() { beginShower(Precipitation::cloudsOnly); }
    void beginShower(Precipitation precipitation);
    void toggleAutomatic();
    // Starts the automatic mode from calm weather; otherwise switches everything off.
    void toggleWeather();
    void stopWeather();
    // Clears the scenes and the Dock without touching the automatic mode.
    void clearWeather();
    // Arms the one pending shower, replacing any earlier one.
    void schedule(double delaySeconds);
    // Part of the application's going idle: without the automatic mode nothing stays armed.
    void dropPendingShowerUnlessAutomatic();

    // A shower length drawn from the current bounds, in seconds.
    double drawShowerDuration();

    bool automatic() const { return automaticOn; }
    // What the latest shower carries; a screen plugged in during it gets the same.
    Precipitation currentPrecipitation() const { return latestPrecipitation; }
    bool hasPendingShower() const;
    const WeatherOptions& options() const { return currentOptions; }
    const TimingBounds& timingBounds() const { return bounds; }
    // The status text of a shower: what moves in, or that it waits for a compositor.
    std::string showerStatus(Precipitation precipitation) const;

private:
    void setAutomatic(OnOff automatic);
    void cancelPendingShower();

    WeatherSettings settings;
    core::Scheduler& scheduler;
    core::RandomSource& random;
    WeatherTargets& targets;

    WeatherOptions currentOptions;
    TimingBounds bounds;
    bool automaticOn = false;
    Precipitation latestPrecipitation = Precipitation::snow;
    core::TimerId scheduledShower = core::noTimer;
};

} // namespace kelvane
