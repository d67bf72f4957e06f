// The inhibitor services of the desktop and of the system, over D-Bus, in the order they are
// asked: the desktop portal and GNOME's session manager (GNOME does not honour logind's idle
// locks; KDE and GNOME honour their portal), then logind. Each lock stops the screen sleeping
// and the system suspending, and ends with Tockwell's bus connection or file descriptor.
#pragma once

#include "tockwell/native/KeepAwake.h"

#include <memory>
#include <vector>

namespace tockwell {

std::vector<std::unique_ptr<InhibitorService>> desktopInhibitors();

} // namespace tockwell
