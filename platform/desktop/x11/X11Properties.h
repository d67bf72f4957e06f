// Reading 32-bit window properties (cardinals, atoms, window ids) from the X server.
#pragma once

#include <X11/Xlib.h>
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

} // namespace desktop
