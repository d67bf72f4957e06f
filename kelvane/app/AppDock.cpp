// App: what the dock part measured, shown in the status menu, the status item and the
// settings window.
#include "kelvane/app/App.h"
#include "kelvane/app/control/StatusMenu.h"

namespace kelvane {

void App::showDockState(const DockState& state) {
    if (state == dockState) {
        return;
    }
    dockState = state;
    if (status) {
        status->setVisibility(statusAction::requestDockAccess, state.accessControls);
        status->setToolTip(state.toolTip);
    }
    parts.settings->showDockState(state);
}

// The shower's status line says so when the dock cannot be measured.
bool App::dockMeasurable() const {
    return dockState.accessControls == core::Visibility::hidden;
}

} // namespace kelvane
