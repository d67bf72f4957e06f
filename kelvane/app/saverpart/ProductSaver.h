// The screen saver part as the program builds it: the saver bundle from Kelvane's PlugIns
// folder, the XDG screen saver folders, ~/.xscreensaver, XScreenSaver's settings program and
// the GTK preview window.
#pragma once

#include "kelvane/app/parts/SaverPart.h"
#include "platform/core/DefaultsStore.h"
#include "platform/core/Paths.h"
#include "platform/desktop/DistributedNotifications.h"

#include <memory>

namespace kelvane {

std::shared_ptr<SaverPart> makeProductSaver(const core::Paths& paths, core::DefaultsStore& defaults,
                                            desktop::DistributedNotifications& notifications);

} // namespace kelvane
