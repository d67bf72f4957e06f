/*
 * Opens and closes the desklet windows to match the settings, routes their pointer and menu
 * events, and refreshes the cards every second. updateWindows brings the desklets map in line with
 * the settings, then fills the cards and starts or stops the timer. Each tick samples the load
 * first; updateCards then copies settings, facts and alarm text into the cards and asks for a
 * redraw. Window and timer callbacks hold weak references, so the object has to be owned by a
 * shared_ptr before the first window or timer is made.
 */
#include "kelvane/desklets/Desklets.h"

#include "kelvane/desklets/DeskletMenus.h"
#include "kelvane/desklets/DeskletPlacement.h"
#include "kelvane/shared/KelvaneLanguage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvane {
namespace {

constexpr double factsSeconds = 30;
constexpr double alarmSeconds = 10;
// GLib's timers may fire a little early; the tick lands just after the whole second.
constexpr double tickMarginSeconds = 0.005;
// Subtracting minus infinity gives infinity, so due passes at the next call whatever the monotonic
// clock reads.
constexpr double distantPast = -std::numeric_limits<double>::infinity();

std::string alarmHelp() {
    return kelvaneText("Tockwell ein- oder ausblenden", "Show or hide Tockwell");
}

std::vector<core::Rect> visibleFrames(const std::vector<desktop::Screen>& screens) {
    std::vector<core::Rect> frames;
    for (const desktop::Screen& screen : screens) {
        frames.push_back(screen.visibleFrame);
    }
    return frames;
}

} // namespace

// settings and meter are built from services, so services has to be declared before both. No
// window is opened here, because weak_from_this is still empty during construction.
Desklets::Desklets(DeskletServices deskletServices)
    : services(std::move(deskletServices)), settings(services.defaults),
      meter(services.loadSources, [this] { return services.scheduler.monotonicSeconds(); }),
      lastInfo(distantPast), lastAlarm(distantPast) {}

Desklets::~Desklets() {
    services.scheduler.cancel(timer);
}

const DeskletCard* Desklets::card(DeskletKind kind) const {
    const auto found = desklets.find(kind);
    // The pointer is null while the kind has no window, and it dangles once updateWindows erases
    // the desklet.
    return found == desklets.end() ? nullptr : found->second.card.get();
}

void Desklets::updateWindows() {
    const std::vector<desktop::Screen> screens = services.screens.screens();
    // placedFrame needs a first screen. Without one, windows and timer stay as they are, and a
    // changed setting takes effect at the next call that finds a screen.
    if (screens.empty()) {
        return;
    }
    for (DeskletKind kind : allDeskletKinds) {
        const auto found = desklets.find(kind);
        if (settings.isEnabled(kind)) {
            if (found == desklets.end()) {
                openWindow(kind, screens);
            } else if (!liesOnAScreen(found->second.window->frame(), screens)) {
                found->second.window->setFrame(
                    placedFrame(kind, found->second.window->frame().size, screens));
            }
        } else if (found != desklets.end()) {
            found->second.window->close();
            // The loop runs over allDeskletKinds and not over the map, so erasing does not disturb
            // it.
            desklets.erase(found);
        }
    }
    // Fills a newly opened card at once instead of leaving it bare until the first tick.
    updateCards();
    updateTimer();
}

// The stored place (or the default one), clamped onto the screen that holds it; a place that
// no screen shows any more goes onto the first screen. A window taller than its kind's base
// height (the load window with its networks) keeps the stored top edge.
core::Rect Desklets::placedFrame(DeskletKind kind, core::Size size,
                                 const std::vector<desktop::Screen>& screens) const {
    const core::Rect& reference = screens.front().visibleFrame;
    const core::Point stored = settings.position(kind).value_or(defaultOrigin(kind, reference));
    const std::vector<core::Rect> frames = visibleFrames(screens);
    // The screen is chosen by the stored point, not by the lowered origin below, which may lie
    // under the screen for a tall window.
    const core::Rect target = targetFrame(stored, frames, reference);
    // With 816 stored and a load window 468 high, the origin becomes 816 + 184 - 468 = 532, and
    // the top stays at 1000.
    const core::Point wanted{stored.x, stored.y + baseSize(kind).height - size.height};
    return core::Rect(clampedOrigin(wanted, size, target), size);
}

void Desklets::openWindow(DeskletKind kind, const std::vector<desktop::Screen>& screens) {
    Desklet desklet;
    desklet.card = std::make_unique<DeskletCard>(kind);
    // On the other kinds a primary press starts a drag at once.
    desklet.card->clickable = kind == DeskletKind::alarm;
    // Even the load window opens at its base height; sampleLoad grows it once a sample tells the
    // number of networks.
    desklet.window = services.windows.makeDeskletWindow(placedFrame(kind, baseSize(kind), screens),
                                                        title(kind), windowHandlers(kind));
    refreshAccessibility(kind, desklet);
    desklet.window->orderFront();
    desklets.insert_or_assign(kind, std::move(desklet));
    // Makes the updateCards call at the end of updateWindows fetch the facts now, so a new system
    // card does not wait up to 30 seconds for them.
    lastInfo = distantPast;
}

void Desklets::refreshAccessibility(DeskletKind kind, Desklet& desklet) {
    // Only the alarm card reacts to a click, so it alone is announced as a button with a help
    // text.
    const bool isAlarm = kind == DeskletKind::alarm;
    desklet.window->setAccessibility(isAlarm ? desktop::AccessibleRole::button
                                             : desktop::AccessibleRole::group,
                                     title(kind), isAlarm ? alarmHelp() : std::string());
}

desktop::DeskletWindowHandlers Desklets::windowHandlers(DeskletKind kind) {
    const std::weak_ptr<Desklets> weak = weak_from_this();
    // Every handler reaches the manager only while it exists.
    auto withManager = [weak](auto action) {
        return [weak, action](const auto&... arguments) {
            // The locked pointer also keeps the manager alive until the action has returned.
            if (const auto self = weak.lock()) {
                action(*self, arguments...);
            }
        };
    };
    desktop::DeskletWindowHandlers handlers;
    handlers.pressed = withManager([kind](Desklets& self, const desktop::PointerEvent& event) {
        // The desklet is looked up at each event instead of being captured, so a kind that was
        // closed and opened again reaches its present card.
        self.pointer(kind, self.desklets.at(kind).card->mouseDown(event), event);
    });
    handlers.dragged = withManager([kind](Desklets& self, const desktop::PointerEvent& event) {
        self.pointer(kind, self.desklets.at(kind).card->mouseDragged(event), event);
    });
    handlers.released = withManager([kind](Desklets& self, const desktop::PointerEvent& event) {
        const Desklet& desklet = self.desklets.at(kind);
        // mouseUp needs the window's current size to tell a release inside the card from one
        // outside.
        self.pointer(kind, desklet.card->mouseUp(event, desklet.window->frame().size), event);
    });
    handlers.moved = withManager([kind](Desklets& self, const core::Rect& frame) {
        // Saved in base-height form, from which placedFrame works out the same top edge again.
        self.settings.setPosition(kind, storedPosition(kind, frame));
    });
    handlers.menuChosen =
        withManager([](Desklets& self, const core::MenuItem& item) { self.chosenFromCard(item); });
    if (services.paint) {
        handlers.draw = withManager([kind](Desklets& self, cairo_t* context, double scale) {
            const Desklet& desklet = self.desklets.at(kind);
            self.services.paint(context, *desklet.card, desklet.window->frame().size, scale);
        });
    }
    return handlers;
}

void Desklets::pointer(DeskletKind kind, PointerResponse response,
                       const desktop::PointerEvent& event) {
    desktop::DeskletWindow& window = *desklets.at(kind).window;
    switch (response) {
    case PointerResponse::none:
        break;
    case PointerResponse::startDrag:
        window.beginDrag(event);
        break;
    case PointerResponse::showMenu:
        // Built at the moment of showing, so its check marks match the settings that storeOption
        // will flip.
        window.showMenu(cardMenu(kind, settings));
        break;
    case PointerResponse::click:
        services.tockwell.toggle();
        break;
    }
}

core::Menu Desklets::menu() {
    return deskletMenu(settings);
}

void Desklets::perform(const core::MenuItem& item) {
    if (item.action == deskletAction::toggle) {
        toggle(item);
    } else if (item.action == deskletAction::changeOption) {
        changeOption(item);
    } else if (item.action == deskletAction::openTockwell) {
        services.tockwell.open();
    }
}

// A card's menu may switch its desklet off, which the status menu's check marks show.
void Desklets::chosenFromCard(const core::MenuItem& item) {
    // The change has to be stored before menuChanged runs, so that a listener calling menu() gets
    // the new check marks.
    perform(item);
    if (menuChanged) {
        menuChanged();
    }
}

void Desklets::toggle(const core::MenuItem& item) {
    const auto kind = deskletKind(item.argument);
    if (!kind) {
        return;
    }
    // Flips the stored state, not the mark on the entry, so it serves both the status menu and the
    // unmarked hide entry.
    settings.setEnabled(*kind, !settings.isEnabled(*kind));
    updateWindows();
}

void Desklets::changeOption(const core::MenuItem& item) {
    if (settings.storeOption(item.argument, item.tag, item.check)) {
        updateCards();
    }
}

void Desklets::refreshLanguage() {
    // Both stamps are reset so that the tick below fetches facts and alarm text again instead of
    // keeping texts in the former language.
    lastInfo = distantPast;
    lastAlarm = distantPast;
    for (auto& [kind, desklet] : desklets) {
        desklet.window->setTitle(title(kind));
        refreshAccessibility(kind, desklet);
    }
    tick();
}

void Desklets::tick() {
    if (const auto load = desklets.find(DeskletKind::load); load != desklets.end()) {
        // Sampling comes before updateCards so that the redraw requested there already includes
        // the new sample.
        sampleLoad(load->second);
    }
    updateCards();
}

void Desklets::sampleLoad(Desklet& load) {
    load.card->append(meter.sample());
    const std::size_t networks = load.card->history().back().networks.size();
    const core::Rect frame = load.window->frame();
    // Comparing heights instead of network counts also catches a window just opened at its base
    // height. One network needs 184 + 142 = 326 points, two need 468.
    if (frame.height() == loadWindowHeight(networks)) {
        return;
    }
    const auto screen = screenOf(frame);
    // When no screen shows the window, its own frame serves as the limit: a growing window then
    // keeps its bottom edge and rises, a shrinking one keeps its top.
    load.window->setFrame(loadWindowFrame(frame, networks, screen ? screen->visibleFrame : frame));
}

bool Desklets::due(double& last, double intervalSeconds) const {
    // The monotonic clock keeps these intervals right when the wall clock is set.
    const double now = services.scheduler.monotonicSeconds();
    if (now - last < intervalSeconds) {
        return false;
    }
    // A call that returns true uses up the interval, so the caller has to fetch. With 100 as the
    // last time and 30 seconds, 129.9 is refused, and 130 passes and becomes the new start.
    last = now;
    return true;
}

void Desklets::updateCards() {
    // due comes after the search, so the interval is not used up while there is no system card.
    if (const auto system = desklets.find(DeskletKind::system);
        system != desklets.end() && due(lastInfo, factsSeconds)) {
        system->second.card->facts = services.systemFacts(screenOf(system->second.window->frame()));
    }
    for (auto& [kind, desklet] : desklets) {
        DeskletCard& card = *desklet.card;
        // The settings are read again on every pass, so storing an option and calling updateCards
        // is enough to show it.
        card.opacity = settings.opacity(kind);
        card.showsClock = settings.option(kind, deskletOption::clock, true);
        card.showsDate = settings.option(kind, deskletOption::date, true);
        card.showsSeconds = settings.option(kind, deskletOption::seconds, false);
        if (kind == DeskletKind::alarm) {
            if (due(lastAlarm, alarmSeconds)) {
                alarmText = services.tockwell.alarmText();
            }
            // Copied even when nothing was fetched, so a card opened again within 10 seconds shows
            // the last known text and not the "No alarm set" it was built with.
            card.alarmText = alarmText;
        }
        desklet.window->setNeedsDisplay();
    }
}

void Desklets::updateTimer() {
    if (desklets.empty()) {
        services.scheduler.cancel(timer);
        // Resetting the id lets the next opened window start the timer again, while the check
        // below prevents a second chain of ticks beside a running one.
        timer = core::noTimer;
    } else if (timer == core::noTimer) {
        scheduleTick();
    }
}

// A fresh one-off timer for every second keeps the ticks on the whole seconds, where the
// clock faces change.
void Desklets::scheduleTick() {
    const double seconds = std::chrono::duration<double>(services.now().time_since_epoch()).count();
    // At 12.3 seconds the delay is 12 + 1 - 12.3 + 0.005 = 0.705, which lands at 13.005; exactly
    // on a second it is 1.005.
    const double delay = std::floor(seconds) + 1 - seconds + tickMarginSeconds;
    const std::weak_ptr<Desklets> weak = weak_from_this();
    timer = services.scheduler.schedule(delay, core::Repeat::once, [weak] {
        if (const auto self = weak.lock()) {
            // Replaces the id of the timer that just fired with its successor's, so updateTimer
            // and the destructor cancel the one still pending.
            self->scheduleTick();
            self->tick();
        }
    });
}

// Window managers shove a window whose monitor went away only partly onto another, so a
// window counts as placed only while a whole screen shows it.
bool Desklets::liesOnAScreen(const core::Rect& frame, const std::vector<desktop::Screen>& screens) {
    // A window straddling two monitors lies whole on neither, so the next updateWindows moves it
    // to its stored place.
    return std::ranges::any_of(
        screens, [&](const desktop::Screen& screen) { return screen.frame.contains(frame); });
}

// The screen that shows most of the frame; none when no screen shows any of it.
std::optional<desktop::Screen> Desklets::screenOf(const core::Rect& frame) const {
    std::optional<desktop::Screen> best;
    double bestArea = 0;
    for (const desktop::Screen& screen : services.screens.screens()) {
        const core::Rect overlap = screen.frame.intersection(frame);
        const double area = overlap.width() * overlap.height();
        // The comparison is strict, so on equal areas the earlier screen in the list wins.
        if (!overlap.isEmpty() && area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

} // namespace kelvane
