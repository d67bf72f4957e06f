// The dock part of the product: measures the bottom dock of every screen, hands each scene
// the part that lies on its screen, keeps measuring while weather runs (every 0.35 s while a
// scene is active, every ninth time while only lying snow is left, and whenever the docks
// change) and shows each scene's lying snow in a small window just above the dock.
#pragma once

#include "kelvane/app/dock/DockSnowView.h"
#include "kelvane/app/parts/DockPart.h"
#include "platform/core/Scheduler.h"
#include "platform/desktop/DockGeometry.h"
#include "platform/desktop/DockProbe.h"
#include "platform/desktop/DockSnowWindow.h"

#include <map>
#include <memory>
#include <optional>

namespace kelvane {

class DockSnow final : public DockPart {
public:
    static constexpr double trackingIntervalSeconds = 0.35;
    // While only lying snow is left, one fire in this many measures.
    static constexpr int pollsPerMeasurement = 9;

    DockSnow(desktop::DockProbe& probe, desktop::DockSnowWindowFactory& windows,
             core::Scheduler& scheduler, DockSnowView::Drawer drawer);
    ~DockSnow() override;
    DockSnow(const DockSnow&) = delete;
    DockSnow& operator=(const DockSnow&) = delete;

    void attach(DockHost* host) override;
    void refreshGeometry() override;
    void startTracking() override;
    void stopTracking() override;
    void refreshSnowWindow(const KelvaneScene& scene) override;
    void removeSnowWindow(const KelvaneScene& scene) override;
    void requestAccess() override;

    bool isTracking() const { return dockTimer != core::noTimer; }

private:
    struct SnowWindow {
        std::unique_ptr<DockSnowView> view;
        std::unique_ptr<desktop::DockSnowWindow> window; // goes before its view
    };
    enum class Restack { whenHidden, always };

    void trackingFired();
    void distribute(Overlay& overlay, const std::optional<desktop::BottomDock>& dock);
    void showSnow(const KelvaneScene& scene, const Overlay& overlay, Restack restack);
    SnowWindow& snowWindowFor(const KelvaneScene& scene, const core::Rect& frame);
    Overlay* overlayOf(const KelvaneScene& scene) const;
    void stopTimer();

    desktop::DockProbe& probe;
    desktop::DockGeometry dockGeometry;
    desktop::DockSnowWindowFactory& windowFactory;
    core::Scheduler& scheduler;
    DockSnowView::Drawer drawer;
    DockHost* host = nullptr;
    core::TimerId dockTimer = core::noTimer;
    int dockPolls = 0;
    std::map<const KelvaneScene*, SnowWindow> dockSnowWindows;
    // The dock window each scene's snow lies on, from the latest measurement.
    std::map<const KelvaneScene*, desktop::DockWindowId> dockWindows;
};

// What the settings window, the status menu and the status item show after a measurement:
// one entry per screen, absent where that screen has no bottom dock.
DockState dockState(const std::vector<std::optional<desktop::BottomDock>>& docks,
                    desktop::DockAccess access);

} // namespace kelvane
