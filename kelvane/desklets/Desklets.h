// The desklet manager: one window with its card for every desklet that is switched on, where
// the user left it and always wholly on a screen that exists; the status menu's submenu and each
// card's context menu; and the timer, aligned to whole seconds, that refreshes the cards
// while any desklet is shown. Main thread only.
#pragma once

#include "kelvane/app/parts/DeskletsPart.h"
#include "kelvane/desklets/DeskletCard.h"
#include "kelvane/desklets/DeskletSettings.h"
#include "kelvane/desklets/LoadMeter.h"
#include "kelvane/desklets/TockwellRemote.h"
#include "platform/core/DefaultsStore.h"
#include "platform/core/Scheduler.h"
#include "platform/desktop/DeskletWindow.h"
#include "platform/desktop/ScreenList.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace kelvane {

using CardPainter = std::function<void(cairo_t* context, const DeskletCard& card, core::Size bounds,
                                       double backingScale)>;
using SystemFactReader = std::function<std::vector<Fact>(const std::optional<desktop::Screen>&)>;

struct DeskletServices {
    core::DefaultsStore& defaults;
    core::Scheduler& scheduler;
    desktop::ScreenList& screens;
    desktop::DeskletWindowFactory& windows;
    LoadSources& loadSources;
    TockwellRemote& tockwell;
    SystemFactReader systemFacts;
    // Paints a card into its window; empty in tests, which look at cards rather than pixels.
    CardPainter paint = {};
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
};

class Desklets final : public DeskletsPart, public std::enable_shared_from_this<Desklets> {
public:
    explicit Desklets(DeskletServices services);
    ~Desklets() override;
    Desklets(const Desklets&) = delete;
    Desklets& operator=(const Desklets&) = delete;

    void start() override { updateWindows(); }
    void updateWindows() override;
    core::Menu menu() override;
    void perform(const core::MenuItem& item) override;
    void refreshLanguage() override;
    void setMenuChangedHandler(std::function<void()> handler) override {
        menuChanged = std::move(handler);
    }

    // The card of a desklet on screen; null for one that is off.
    const DeskletCard* card(DeskletKind kind) const;
    bool isTicking() const { return timer != core::noTimer; }

private:
    struct Desklet {
        std::unique_ptr<DeskletCard> card;
        std::unique_ptr<desktop::DeskletWindow> window;
    };

    core::Rect placedFrame(DeskletKind kind, core::Size size,
                           const std::vector<desktop::Screen>& screens) const;
    void openWindow(DeskletKind kind, const std::vector<desktop::Screen>& screens);
    static bool liesOnAScreen(const core::Rect& frame, const std::vector<desktop::Screen>& screens);
    desktop::DeskletWindowHandlers windowHandlers(DeskletKind kind);
    void pointer(DeskletKind kind, PointerResponse response, const desktop::PointerEvent& event);
    void toggle(const core::MenuItem& item);
    void changeOption(const core::MenuItem& item);
    void chosenFromCard(const core::MenuItem& item);
    void tick();
    void sampleLoad(Desklet& load);
    void updateCards();
    void updateTimer();
    void scheduleTick();
    void refreshAccessibility(DeskletKind kind, Desklet& desklet);
    std::optional<desktop::Screen> screenOf(const core::Rect& frame) const;
    bool due(double& last, double intervalSeconds) const;
    void cardMoved(DeskletKind kind);

    DeskletServices services;
    DeskletSettings settings;
    std::map<DeskletKind, Desklet> desklets;
    LoadMeter meter;
    core::TimerId timer = core::noTimer;
    double lastInfo;
    double lastAlarm;
    std::string alarmText;
    std::function<void()> menuChanged;
};

} // namespace kelvane
