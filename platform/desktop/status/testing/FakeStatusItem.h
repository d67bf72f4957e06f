// A status item for tests: keeps the latest menu, applies visibility changes to it and lets
// a test choose an entry as a user would.
#pragma once

#include "platform/desktop/status/StatusItem.h"

#include <string>
#include <string_view>
#include <utility>

namespace desktop {

class FakeStatusItem final : public StatusItem {
public:
    explicit FakeStatusItem(StatusItemHandlers itemHandlers,
                            TrayPresence initialPresence = TrayPresence::systemTray)
        : handlers(std::move(itemHandlers)), presence(initialPresence) {}

    void setTrayPresence(TrayPresence newPresence) { presence = newPresence; }

    void setMenu(const core::Menu& newMenu) override;
    void setVisibility(std::string_view action, core::Visibility visibility) override;
    TrayPresence trayPresence() const override { return presence; }
    void setToolTip(const std::string& text) override { currentToolTip = text; }
    const std::string& toolTip() const { return currentToolTip; }

    const core::Menu& menu() const { return currentMenu; }
    int menuBuilds() const { return builds; }
    // Opens the menu and chooses the first shown entry with that action; false when there
    // is none.
    bool choose(std::string_view action);

private:
    StatusItemHandlers handlers;
    TrayPresence presence;
    core::Menu currentMenu;
    int builds = 0;
    std::string currentToolTip;
};

} // namespace desktop
