/*
 * Builds the status submenu and the card menus as plain data from the current settings. Each entry
 * carries an action and a text argument that Desklets::perform acts on: a toggle entry holds the
 * kind's raw value, an option entry the kind and the option joined by a dot. The check marks are
 * more than display, because DeskletSettings::storeOption derives the new value of a yes/no option
 * from the mark that was shown.
 */
#include "kelvane/desklets/DeskletMenus.h"

#include "kelvane/app/parts/DeskletsPart.h"
#include "kelvane/shared/KelvaneLanguage.h"

#include <array>
#include <cmath>

namespace kelvane {
namespace {

constexpr std::array<int, 6> opacitySteps{0, 20, 40, 60, 80, 100};

core::CheckMark checkMark(bool on) {
    return on ? core::CheckMark::on : core::CheckMark::off;
}

core::MenuItem entry(std::string title, std::string_view action, std::string argument,
                     core::CheckMark check) {
    core::MenuItem item = core::commandItem(std::move(title), std::string(action));
    item.argument = std::move(argument);
    item.check = check;
    return item;
}

core::MenuItem openTockwellEntry() {
    return core::commandItem(kelvaneText("Tockwell öffnen", "Open Tockwell"),
                             std::string(deskletAction::openTockwell));
}

core::MenuItem optionEntry(DeskletKind kind, std::string title, std::string_view option,
                           bool checked) {
    return entry(std::move(title), deskletAction::changeOption, optionArgument(kind, option),
                 checkMark(checked));
}

core::MenuItem opacityEntry(DeskletKind kind, const DeskletSettings& settings) {
    // The fraction is cut, not rounded: a stored 40.5 marks 40 %, while 59.9 becomes 59 and marks
    // no step.
    const int current = int(std::trunc(settings.opacity(kind) * 100));
    core::Menu steps;
    for (int percent : opacitySteps) {
        core::MenuItem step = optionEntry(kind, std::to_string(percent) + " %",
                                          deskletOption::opacity, percent == current);
        // storeOption saves this tag and ignores the check mark for opacity, so choosing the
        // marked step again changes nothing.
        step.tag = percent;
        steps.push_back(std::move(step));
    }
    return core::submenuItem(kelvaneText("Deckkraft", "Opacity"), std::move(steps));
}

} // namespace

core::Menu deskletMenu(const DeskletSettings& settings) {
    core::Menu menu;
    for (DeskletKind kind : allDeskletKinds) {
        // The argument is the bare raw value without a dot, since Desklets::toggle parses the
        // whole text as a kind.
        menu.push_back(entry(title(kind), deskletAction::toggle, std::string(rawValue(kind)),
                             checkMark(settings.isEnabled(kind))));
    }
    menu.push_back(core::separatorItem());
    menu.push_back(openTockwellEntry());
    return menu;
}

core::Menu cardMenu(DeskletKind kind, const DeskletSettings& settings) {
    core::Menu menu{opacityEntry(kind, settings)};
    // The load card gets no clock options, which leaves it the opacity and the hide entry.
    if (kind != DeskletKind::load) {
        // The fallbacks here and below have to match those in Desklets::updateCards; otherwise the
        // menu would show a mark that the card contradicts while nothing is stored.
        menu.push_back(optionEntry(kind, kelvaneText("Datum anzeigen", "Show date"),
                                   deskletOption::date,
                                   settings.option(kind, deskletOption::date, true)));
        menu.push_back(optionEntry(kind, kelvaneText("Sekunden anzeigen", "Show seconds"),
                                   deskletOption::seconds,
                                   settings.option(kind, deskletOption::seconds, false)));
    }
    if (kind == DeskletKind::alarm) {
        menu.push_back(openTockwellEntry());
    } else if (kind == DeskletKind::system) {
        menu.push_back(optionEntry(kind, kelvaneText("Uhrzeit anzeigen", "Show time"),
                                   deskletOption::clock,
                                   settings.option(kind, deskletOption::clock, true)));
    }
    menu.push_back(core::separatorItem());
    // This is the same toggle as in the status menu. It can go without a mark because
    // Desklets::toggle flips the stored state and does not look at the mark.
    menu.push_back(entry(kelvaneText("Desklet ausblenden", "Hide desklet"), deskletAction::toggle,
                         std::string(rawValue(kind)), core::CheckMark::none));
    return menu;
}

} // namespace kelvane
