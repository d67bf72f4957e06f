/*
 * Drives the whole Desklets manager against fakes for windows, screens, load sources and Tockwell,
 * with a clock that moves only when a test advances it. A test prepares screens and stored
 * defaults, calls make(), acts through menus or window handlers, and then looks at window frames,
 * stored values and call counts. Frames have their origin at the bottom left with y upwards, so a
 * window's top edge is its y plus its height.
 */
#include "kelvane/desklets/Desklets.h"
#include "kelvane/desklets/tests/ScriptedLoadSources.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/tests/TemporaryFolder.h"
#include "platform/desktop/testing/FakeDeskletWindow.h"
#include "platform/desktop/testing/FakeScreenList.h"

#include <gtest/gtest.h>

namespace kelvane::testing {
namespace {

using namespace std::chrono_literals;
using desktop::testing::makeScreen;

// Counts the calls instead of reaching a real Tockwell. The count of reads shows when the alarm
// text is fetched, which the unchanging text alone could not.
class FakeTockwell final : public TockwellRemote {
public:
    std::string alarmText() override {
        ++reads;
        return text;
    }
    void toggle() override { ++toggles; }
    void open() override { ++opens; }

    std::string text = "Thu, 07:30 · Work";
    int reads = 0;
    int toggles = 0;
    int opens = 0;
};

// The laptop of the Part's example: a 1440 × 875 visible frame at the origin, under a
// 25-point menu bar.
const desktop::Screen laptop =
    makeScreen("eDP-1", core::Rect(0, 0, 1440, 900), core::Rect(0, 0, 1440, 875));
// Stands to the right of the laptop, so its x runs from 1440 to 3360, and its visible frame covers
// y from 40 to 1080.
const desktop::Screen external =
    makeScreen("HDMI-1", core::Rect(1440, 0, 1920, 1080), core::Rect(1440, 40, 1920, 1040));

class DeskletsTest : public ::testing::Test {
protected:
    DeskletsTest() {
        KelvaneLanguage::set(Language::english);
        screens.setScreens({laptop});
    }

    // Calls start() before returning, so stored defaults and screens that should count at the
    // start must be set before this. A second call in one test works on the same defaults, which
    // is how a restart is played.
    std::shared_ptr<Desklets> make() {
        auto made = std::make_shared<Desklets>(DeskletServices{
            .defaults = defaults,
            .scheduler = scheduler,
            .screens = screens,
            .windows = windows,
            .loadSources = load,
            .tockwell = tockwell,
            .systemFacts =
                [this](const std::optional<desktop::Screen>& screen) {
                    // Notes the number of reads and the screen of the latest one, so that tests
                    // can check both the timing and the screen passed in.
                    ++factReads;
                    factScreen = screen ? screen->displayKey : "none";
                    return std::vector<Fact>{{"Model", "PC"}};
                },
            // The wall clock moves with the manual one, a quarter second past a whole second.
            .now =
                [this] {
                    return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                       std::chrono::duration<double>(scheduler.monotonicSeconds()));
                },
        });
        made->start();
        return made;
    }

    // Chooses the entry of a menu with that action and argument.
    static void choose(DeskletsPart& desklets, const core::Menu& menu, std::string_view action,
                       const std::string& argument) {
        // Submenus are searched in place, and within one menu the first match is performed and
        // ends the search. The entry goes straight to perform(), not through a window's handler.
        // Without a match nothing happens, so only the test's later expectations reveal a wrong
        // argument.
        for (const core::MenuItem& item : menu) {
            if (item.kind == core::MenuItemKind::submenu) {
                choose(desklets, item.submenu, action, argument);
            } else if (item.action == action && item.argument == argument) {
                desklets.perform(item);
                return;
            }
        }
    }
    // Fetches the menu afresh each time and picks the entry by the kind's raw value. The same call
    // switches a desklet on or off, depending on its state.
    void toggle(Desklets& desklets, DeskletKind kind) {
        choose(desklets, desklets.menu(), deskletAction::toggle, std::string(rawValue(kind)));
    }

    // Counts only windows still open. at() throws when there is no such window, so a test fails
    // there and does not read past the end.
    std::shared_ptr<desktop::testing::FakeDeskletRecord> window(std::size_t index = 0) const {
        return windows.liveWindows().at(index);
    }

    // Must stay above defaults, whose file path is made from this folder when the fixture is
    // built.
    core::testing::TemporaryFolder folder;
    core::DefaultsStore defaults{folder / "defaults.json"};
    core::ManualScheduler scheduler;
    desktop::testing::FakeScreenList screens;
    desktop::testing::FakeDeskletWindowFactory windows;
    ScriptedLoadSources load;
    FakeTockwell tockwell;
    int factReads = 0;
    std::string factScreen;
    const std::chrono::system_clock::time_point start =
        std::chrono::sys_seconds{1'800'000'000s} + 250ms;
};

// Without an open window there is nothing to refresh, so no timer may be left waking the program.
TEST_F(DeskletsTest, AFreshInstallationShowsNoDeskletAndRunsNoTimer) {
    const auto desklets = make();
    EXPECT_TRUE(windows.windows().empty());
    EXPECT_FALSE(desklets->isTicking());
    EXPECT_EQ(scheduler.scheduledCount(), 0u);
    std::vector<std::string> titles;
    for (const core::MenuItem& item : desklets->menu()) {
        EXPECT_NE(item.check, core::CheckMark::on) << item.title;
        titles.push_back(item.title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"System information", "System load", "Alarm clock",
                                                "", "Open Tockwell"}));
}

TEST_F(DeskletsTest, SwitchingOnOpensTheWindowAtItsDefaultPlaceAndTicksOnTheWholeSecond) {
    const auto desklets = make();
    toggle(*desklets, DeskletKind::load);
    ASSERT_EQ(windows.liveWindows().size(), 1u);
    // The default place leaves 1440 − 1084 − 332 = 24 points to the right edge of the screen.
    EXPECT_EQ(window()->frame, core::Rect(1084, 271, 332, 184));
    EXPECT_EQ(window()->title, "System load");
    EXPECT_TRUE(window()->visible);
    EXPECT_EQ(defaults.value("desklet.load.enabled"), core::Json(true));
    EXPECT_EQ(desklets->menu().at(1).check, core::CheckMark::on);
    // The clock starts 0.25 s past a whole second, so 0.75 s are missing to the next one. The
    // timer aims 5 ms beyond it, which gives 0.755.
    EXPECT_NEAR(scheduler.secondsUntilNextTimer(), 0.755, 1e-6);

    // Each tick takes one load sample.
    scheduler.advance(0.756);
    EXPECT_EQ(desklets->card(DeskletKind::load)->history().size(), 1u);
    // The second tick is due at 1.755 s and the clock stands at 0.756, which leaves 0.999.
    EXPECT_NEAR(scheduler.secondsUntilNextTimer(), 0.999, 1e-6);

    toggle(*desklets, DeskletKind::load);
    EXPECT_TRUE(windows.liveWindows().empty());
    EXPECT_FALSE(desklets->isTicking());
    EXPECT_EQ(scheduler.scheduledCount(), 0u);
}

// Both coordinates are limited separately: x = −5000 becomes 0, and y = 99999 becomes 875 − 140 =
// 735, the highest place where the card still fits below the menu bar.
TEST_F(DeskletsTest, AStoredPlaceFarOffEveryScreenGoesToTheNearestCornerOfTheFirst) {
    screens.setScreens({laptop, external});
    defaults.set("desklet.alarm.enabled", true);
    defaults.set("desklet.alarm.position", "{-5000, 99999}");
    defaults.set("desklet.system.enabled", true);
    defaults.set("desklet.system.position", "{2000, 300}");
    const auto desklets = make();
    // The system desklet stays where it was stored, on the second screen.
    EXPECT_EQ(window(0)->frame, core::Rect(2000, 300, 370, 382));
    EXPECT_EQ(window(1)->frame, core::Rect(0, 875 - 140, 300, 140));
}

TEST_F(DeskletsTest, MovingAGrownLoadWindowStoresItsTopLessTheBaseHeight) {
    load.interfaceList = {{"eth0", InterfaceKind::ethernet}, {"wlan0", InterfaceKind::wifi}};
    load.counters = {{"eth0", {1, 1}}, {"wlan0", {1, 1}}};
    const auto desklets = make();
    toggle(*desklets, DeskletKind::load);
    // One tick, at 0.755 s, falls into this second. Its sample already makes the window grow,
    // although no earlier counters exist to work out a rate from.
    scheduler.advance(1);
    // Two networks: 184 + 2 × 142 points, growing downwards but not below the visible frame.
    EXPECT_EQ(window()->frame, core::Rect(1084, 0, 332, 468));
    // The top edge is at 200 + 468 = 668, and less the base height of 184 this gives the stored y
    // of 484. The stored place therefore does not depend on how many networks were showing during
    // the move.
    window()->handlers.moved(core::Rect(300, 200, 332, 468));
    EXPECT_EQ(defaults.stringValue("desklet.load.position"), "{300, 484}");

    // The networks go: the window shrinks back with its top edge unchanged.
    window()->frame = core::Rect(300, 200, 332, 468);
    // Only the counters go; the interface list still names both networks. So the height follows
    // the networks that have counters, and the new y is again 668 − 184 = 484.
    load.counters.clear();
    scheduler.advance(1);
    EXPECT_EQ(window()->frame, core::Rect(300, 484, 332, 184));
}

// The stored place {2900, 600} fits the external screen, since 2900 + 370 = 3270 is below 3360. On
// the laptop alone both coordinates are too large and are cut to 1440 − 370 = 1070 and 875 − 382 =
// 493.
TEST_F(DeskletsTest,
       AfterAMonitorIsUnpluggedItsDeskletMovesOntoTheRemainingScreenAndKeepsItsPlace) {
    screens.setScreens({laptop, external});
    defaults.set("desklet.system.enabled", true);
    defaults.set("desklet.system.position", "{2900, 600}");
    const auto desklets = make();
    ASSERT_EQ(window()->frame, core::Rect(2900, 600, 370, 382));

    screens.setScreens({laptop});
    desklets->updateWindows();
    ASSERT_EQ(windows.liveWindows().size(), 1u);
    EXPECT_EQ(window()->frame, core::Rect(1440 - 370, 875 - 382, 370, 382));
    // The user's place is kept for when the monitor comes back.
    EXPECT_EQ(defaults.stringValue("desklet.system.position"), "{2900, 600}");

    // A window that a screen shows whole stays as it is; one that the window manager left
    // hanging over an edge is put back inside.
    window()->frame = core::Rect(20, 30, 370, 382);
    desklets->updateWindows();
    EXPECT_EQ(window()->frame, core::Rect(20, 30, 370, 382));
    // This window reaches to 1400 + 370 = 1770, past the edge at 1440. It goes back to (1070, 493)
    // and not to (1070, 30), because the new place is worked out from the stored one and not from
    // where the window was hanging.
    window()->frame = core::Rect(1400, 30, 370, 382);
    desklets->updateWindows();
    EXPECT_EQ(window()->frame, core::Rect(1440 - 370, 875 - 382, 370, 382));
    // The factory has made one window in the whole test: the desklet was moved, not closed and
    // opened again.
    EXPECT_EQ(windows.windows().size(), 1u);
}

TEST_F(DeskletsTest, ARestartOpensTheSameDeskletsAtTheirPlaces) {
    {
        // The inner block releases the first manager before the second is made. What carries over
        // is the defaults store of the fixture.
        const auto desklets = make();
        toggle(*desklets, DeskletKind::alarm);
        window()->handlers.moved(core::Rect(120, 80, 300, 140));
    }
    // Drops the records of the first run, so that window() below can only find what the second
    // manager opened.
    windows = {};
    const auto again = make();
    ASSERT_EQ(windows.liveWindows().size(), 1u);
    EXPECT_EQ(window()->frame, core::Rect(120, 80, 300, 140));
    EXPECT_EQ(window()->role, desktop::AccessibleRole::button);
    EXPECT_EQ(window()->accessibleHelp, "Show or hide Tockwell");
}

TEST_F(DeskletsTest, TheCardMenuStoresOpacityAndClockOptions) {
    const auto desklets = make();
    toggle(*desklets, DeskletKind::system);
    window()->handlers.pressed({desktop::PointerButton::secondary, {20, 20}});
    ASSERT_TRUE(window()->shownMenu);
    // A copy, because entries are chosen from it after later actions, even after the settings it
    // shows have changed.
    const core::Menu menu = *window()->shownMenu;
    std::vector<std::string> titles;
    for (const core::MenuItem& item : menu) {
        titles.push_back(item.title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Opacity", "Show date", "Show seconds", "Show time",
                                                "", "Hide desklet"}));
    const core::Menu& opacity = menu.at(0).submenu;
    ASSERT_EQ(opacity.size(), 6u);
    EXPECT_EQ(opacity.at(2).title, "40 %");
    EXPECT_EQ(opacity.at(2).check, core::CheckMark::on);
    EXPECT_EQ(menu.at(1).check, core::CheckMark::on);

    // The opacity entries are told apart by more than action and argument, so this search stops at
    // the first one, 0 %.
    choose(*desklets, menu, deskletAction::changeOption, "system.opacity");
    EXPECT_EQ(defaults.value("desklet.system.opacity"), core::Json(0)); // the first entry
    window()->handlers.menuChosen(opacity.at(5));
    // Defaults hold the opacity in percent, while the card holds a share from 0 to 1.
    EXPECT_EQ(defaults.value("desklet.system.opacity"), core::Json(100));
    EXPECT_EQ(desklets->card(DeskletKind::system)->opacity, 1.0);

    // The date entry was checked, so choosing it stores false.
    window()->handlers.menuChosen(menu.at(1));
    EXPECT_EQ(defaults.value("desklet.system.date"), core::Json(false));
    EXPECT_FALSE(desklets->card(DeskletKind::system)->showsDate);

    // The handler is set only now, so the count covers the hiding alone. Hiding from the card's
    // own menu has to be announced, or the main menu would go on showing the check mark.
    int menuChanges = 0;
    desklets->setMenuChangedHandler([&] { ++menuChanges; });
    window()->handlers.menuChosen(menu.back());
    EXPECT_TRUE(windows.liveWindows().empty());
    EXPECT_EQ(menuChanges, 1);
}

// The system card's six entries less the three for the clock leave three for the load card.
// Tockwell can be opened from the alarm card's menu and from the main menu, and both ways end in
// the same open().
TEST_F(DeskletsTest, TheLoadCardMenuHasNoClockOptionsAndTheAlarmCardOpensTockwell) {
    const auto desklets = make();
    toggle(*desklets, DeskletKind::load);
    toggle(*desklets, DeskletKind::alarm);
    window(0)->handlers.pressed({desktop::PointerButton::secondary, {5, 5}});
    EXPECT_EQ(window(0)->shownMenu->size(), 3u);
    window(1)->handlers.pressed({desktop::PointerButton::secondary, {5, 5}});
    const core::Menu& alarmMenu = *window(1)->shownMenu;
    EXPECT_EQ(alarmMenu.at(3).title, "Open Tockwell");
    window(1)->handlers.menuChosen(alarmMenu.at(3));
    EXPECT_EQ(tockwell.opens, 1);
    choose(*desklets, desklets->menu(), deskletAction::openTockwell, "");
    EXPECT_EQ(tockwell.opens, 2);
}

// A move of one point still counts as a click. The second gesture moves 5 points, over the limit
// of 4, so it starts a window drag and its release must not toggle Tockwell again.
TEST_F(DeskletsTest, AClickOnTheAlarmCardTogglesTockwellADragMovesTheWindow) {
    const auto desklets = make();
    toggle(*desklets, DeskletKind::alarm);
    const auto alarm = window();
    alarm->handlers.pressed({desktop::PointerButton::primary, {40, 40}});
    alarm->handlers.released({desktop::PointerButton::primary, {41, 40}});
    EXPECT_EQ(tockwell.toggles, 1);
    EXPECT_EQ(alarm->drags, 0);

    alarm->handlers.pressed({desktop::PointerButton::primary, {40, 40}});
    alarm->handlers.dragged({desktop::PointerButton::primary, {40, 45}});
    alarm->handlers.released({desktop::PointerButton::primary, {40, 45}});
    EXPECT_EQ(tockwell.toggles, 1);
    EXPECT_EQ(alarm->drags, 1);
}

// Ticks fall at 0.755 s, 1.755 s and so on. The alarm text is due again at 10.755, 20.755 and
// 30.755 s, which takes its count from 1 to 4. The facts are due once in that time, at 30.755 s,
// which takes theirs from 2 to 3.
TEST_F(DeskletsTest,
       FactsAreReadEveryThirtySecondsTheAlarmTextEveryTenAndBothAtOnceOnALanguageChange) {
    const auto desklets = make();
    toggle(*desklets, DeskletKind::system);
    toggle(*desklets, DeskletKind::alarm);
    // Every new window has the facts read again.
    EXPECT_EQ(factReads, 2);
    EXPECT_EQ(factScreen, "eDP-1");
    EXPECT_EQ(tockwell.reads, 1);
    EXPECT_EQ(desklets->card(DeskletKind::alarm)->alarmText, "Thu, 07:30 · Work");
    EXPECT_EQ(desklets->card(DeskletKind::system)->facts.size(), 1u);

    scheduler.advance(9.8); // ticks up to 9.755 s
    EXPECT_EQ(tockwell.reads, 1);
    scheduler.advance(1);
    EXPECT_EQ(tockwell.reads, 2);
    EXPECT_EQ(factReads, 2);
    scheduler.advance(20); // up to 30.755 s
    EXPECT_EQ(tockwell.reads, 4);
    EXPECT_EQ(factReads, 3);

    // Both are read at once although neither interval has run out, so no text in the old language
    // stays on a card.
    desklets->refreshLanguage();
    EXPECT_EQ(factReads, 4);
    EXPECT_EQ(tockwell.reads, 5);
}

// There is no frame to place a window in, so even a desklet stored as enabled opens none, and no
// timer starts.
TEST_F(DeskletsTest, WithoutAnyScreenNothingChanges) {
    screens.setScreens({});
    defaults.set("desklet.load.enabled", true);
    const auto desklets = make();
    EXPECT_TRUE(windows.windows().empty());
    EXPECT_FALSE(desklets->isTicking());
}

} // namespace
} // namespace kelvane::testing
