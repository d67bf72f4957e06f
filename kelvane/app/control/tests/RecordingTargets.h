// Weather control's view of the application, for tests: records the showers it starts and
// lets a test say whether scenes are active or hold snow.
#pragma once

#include "kelvane/app/control/WeatherTargets.h"
#include "platform/core/Scheduler.h"

#include <optional>
#include <string>
#include <vector>

namespace kelvane::testing {

// The application side, reduced to what weather control changes and reads.
class RecordingTargets final : public WeatherTargets {
public:
    struct Shower {
        Precipitation precipitation;
        double durationSeconds;
        double startedAt;
    };

    explicit RecordingTargets(const core::Scheduler& timers) : clock(timers) {}

    void prepareDockForShower() override { ++dockPreparations; }
    void startShowers(Precipitation precipitation, double durationSeconds) override {
        showers.push_back({precipitation, durationSeconds, clock.monotonicSeconds()});
        active = true;
    }
    void stopShowers() override {
        ++stops;
        active = false;
        visibleSnow = false;
    }
    bool anySceneActive() const override { return active; }
    bool anySceneHasVisibleSnow() const override { return visibleSnow; }
    bool dockMeasurable() const override { return measurable; }
    bool weatherVisible() const override { return visible; }
    void applyOptions(const WeatherOptions& options) override { applied.push_back(options); }
    void wakeAnimation() override { ++wakes; }
    void stopAnimationWhenIdle() override { ++idleChecks; }
    void showStatus(const std::string& text) override { status = text; }
    void showAutomatic(OnOff automatic) override { checkbox = automatic; }

    const core::Scheduler& clock;
    std::vector<Shower> showers;
    std::vector<WeatherOptions> applied;
    bool active = false;
    bool visibleSnow = false;
    bool measurable = true;
    bool visible = true;
    int dockPreparations = 0;
    int stops = 0;
    int wakes = 0;
    int idleChecks = 0;
    std::string status;
    std::optional<OnOff> checkbox;
};

} // namespace kelvane::testing
