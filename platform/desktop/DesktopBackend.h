// The parts of the desktop that differ between display servers, made for the one GDK runs
// on; the rest of the program never asks which that is.
#pragma once

#include "platform/desktop/OverlayWindow.h"

#include <gdk/gdk.h>
#include <memory>

namespace desktop {

std::unique_ptr<WindowFactory> makeWindowFactory(GdkDisplay* display);

} // namespace desktop
