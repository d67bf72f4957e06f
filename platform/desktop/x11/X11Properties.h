// Reading 32-bit window properties (cardinals, atoms, window ids) from the X server.
#pragma once

#include "platform/desktop/PanelStruts.h"

#include <X11/Xlib.h>
#include <optional>
#include <vector>

namespace desktop {

// Enough for every list read here (client lists, struts, states), in 32-bit items.
inline constexpr long longestProperty = 4096;

// The property's first items, at most maxItems; empty when it is missing or of another type
// or format.
std::vector<unsigned long> windowProperty32(Display* display, Window window, Atom property,
                                            Atom type, long maxItems = longestProperty);
std::vector<unsigned long> windowProperty32(Display* display, Window window, const char* name,
                                            Atom type);

// The edges the window reserves (_NET_WM_STRUT_PARTIAL, else _NET_WM_STRUT); nothing when it
// reserves none.
std::optional<PanelStrut> windowPanelStrut(Display* display, Window window);

} // namespace desktop
