// The parts of the desktop that differ between display servers, made for the one GDK runs
// on; the rest of the program never asks which that is.
#pragma once

#include "platform/desktop/DockProbe.h"
#include "platform/desktop/OverlayWindow.h"
#include "platform/desktop/gtk/MonitorNames.h"

#include <gdk/gdk.h>
#include <memory>

namespace desktop {

std::unique_ptr<WindowFactory> makeWindowFactory(GdkDisplay* display);

std::unique_ptr<DockProbe> makeDockProbe(GdkDisplay* display);

// Null where GDK's and XRandR's names are all there is.
std::unique_ptr<MonitorNames> makeMonitorNames(GdkDisplay* display);

} // namespace desktop
