// Hands a chosen menu entry to the handler registered for its action; an action without a
// handler (a part not in this build) is logged and otherwise ignored.
#pragma once

#include "kelvane/app/control/WeatherControl.h"
#include "platform/core/MenuModel.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kelvane {

class MenuActions {
public:
    using Handler = std::function<void(const core::MenuItem& item)>;

    // Replaces any earlier handler of that action.
    void on(std::string_view action, Handler handler);
    // For actions that need nothing from the entry.
    void onCommand(std::string_view action, std::function<void()> command);
    // False when no handler is registered for the entry's action.
    bool dispatch(const core::MenuItem& item) const;

private:
    std::map<std::string, Handler, std::less<>> handlers;
};

// The status menu's weather commands: automatic mode, snow, snow clouds, the one-key toggle.
void connectWeatherActions(MenuActions& actions, WeatherControl& weather);

} // namespace kelvane
