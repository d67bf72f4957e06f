// Draws a desklet card with Cairo: the translucent rounded card, then the face of its kind
// (system facts, load graphs or the alarm line, with the clock block on the system and alarm
// faces). Texts go through the shared text cache. The context is in the card's top-left,
// y-down points.
#pragma once

#include "kelvane/desklets/DeskletCard.h"

#include <cairo.h>
#include <chrono>

namespace kelvane {

void paintDeskletCard(cairo_t* context, const DeskletCard& card, core::Size bounds,
                      double backingScale, std::chrono::system_clock::time_point now);

} // namespace kelvane
