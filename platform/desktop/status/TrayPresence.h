// Finds out whether this desktop can show a status item at all: a StatusNotifierWatcher on
// the session bus, else an XEmbed tray owning the system-tray selection of the screen.
#pragma once

#include "platform/desktop/status/StatusItem.h"

namespace desktop {

TrayPresence detectTrayPresence();

} // namespace desktop
