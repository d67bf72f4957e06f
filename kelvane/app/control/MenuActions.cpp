/*
 * Keeps a table of handlers keyed by action name and runs the one that matches a chosen menu
 * entry. The weather commands are registered through the same table, so dispatching an entry ends
 * in a call on WeatherControl.
 */
#include "kelvane/app/control/MenuActions.h"

#include "kelvane/app/control/StatusMenu.h"
#include "platform/core/Log.h"

#include <utility>

namespace kelvane {

void MenuActions::on(std::string_view action, Handler handler) {
    handlers.insert_or_assign(std::string(action), std::move(handler));
}

void MenuActions::onCommand(std::string_view action, std::function<void()> command) {
    on(action, [command = std::move(command)](const core::MenuItem&) { command(); });
}

bool MenuActions::dispatch(const core::MenuItem& item) const {
    auto found = handlers.find(item.action);
    // A handler registered as an empty function counts as absent, since calling it would throw
    // std::bad_function_call.
    if (found == handlers.end() || !found->second) {
        core::logWarning("menu action \"" + item.action + "\" is not available in this build");
        return false;
    }
    found->second(item);
    return true;
}

// The handlers hold a reference to weather, so it must outlive every later dispatch of these
// actions.
void connectWeatherActions(MenuActions& actions, WeatherControl& weather) {
    actions.onCommand(statusAction::toggleAutomatic, [&weather] { weather.toggleAutomatic(); });
    actions.onCommand(statusAction::snowNow, [&weather] { weather.snowNow(); });
    actions.onCommand(statusAction::cloudsNow, [&weather] { weather.cloudsNow(); });
    actions.onCommand(statusAction::toggleWeather, [&weather] { weather.toggleWeather(); });
}

} // namespace kelvane
