// Reading 32-bit window properties (cardinals, atoms, window ids) from the X server.
#pragma once

#include <X11/Xlib.h>
#include <vector>

namespace desktop {

// The property's values; empty when it is missing, of another type or format.
std::vector<unsigned long> windowProperty32(Display* display, Window window, const char* name,
                                            Atom type);

} // namespace desktop
