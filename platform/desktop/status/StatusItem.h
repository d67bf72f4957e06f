// The application's one item in the panel's tray: an icon whose menu is given as data;
// choosing an entry hands the entry back to the application.
#pragma once

#include "platform/core/MenuModel.h"

#include <functional>
#include <string>
#include <string_view>

namespace desktop {

// Where a status item can show up on this desktop.
enum class TrayPresence {
    statusNotifierHost, // a StatusNotifierWatcher runs on the session bus
    systemTray,         // an XEmbed system tray owns the tray selection
    none,               // the icon cannot be seen anywhere
};

struct StatusItemHandlers {
    // An entry with an action was chosen.
    std::function<void(const core::MenuItem& item)> activate;
    // The menu is about to open (not every tray reports it).
    std::function<void()> menuOpening;
};

class StatusItem {
public:
    virtual ~StatusItem() = default;
    // Replaces the whole menu; the icon stays.
    virtual void setMenu(const core::Menu& menu) = 0;
    // Shows or hides every entry with that action in the current menu.
    virtual void setVisibility(std::string_view action, core::Visibility visibility) = 0;
    // What the tray shows when the pointer rests on the icon.
    virtual void setToolTip(const std::string& text) = 0;
    virtual TrayPresence trayPresence() const = 0;
};

} // namespace desktop
