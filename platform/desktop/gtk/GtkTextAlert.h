// Shows a TextAlert as a GTK message dialog and returns once it is closed.
#pragma once

#include "platform/desktop/TextAlert.h"

namespace desktop {

void runTextAlert(const TextAlert& alert);

} // namespace desktop
