// The desklet menus as data: the status menu's submenu that switches each kind on and off,
// and the context menu of a card with its opacity, clock options and "Hide desklet".
#pragma once

#include "kelvane/desklets/DeskletSettings.h"
#include "platform/core/MenuModel.h"

namespace kelvane {

core::Menu deskletMenu(const DeskletSettings& settings);
core::Menu cardMenu(DeskletKind kind, const DeskletSettings& settings);

} // namespace kelvane
