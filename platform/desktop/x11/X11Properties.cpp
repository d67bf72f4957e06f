/*
 * Reads a window property in one request, from its first item, and copies the items into a vector,
 * so callers never own Xlib memory. The overload by name and the strut reader both end in that one
 * read, where failure, absence and a wrong type all come back as an empty vector.
 */
#include "platform/desktop/x11/X11Properties.h"

#include <X11/Xatom.h>

namespace desktop {

std::vector<unsigned long> windowProperty32(Display* display, Window window, Atom property,
                                            Atom type, long maxItems) {
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, property, 0, maxItems, False, type, &actualType,
                           &actualFormat, &count, &remaining, &data) == Success &&
        data && actualType == type && actualFormat == 32) {
        // Xlib hands 32-bit items out as longs.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        // With 64-bit longs, 3 items fill 24 bytes, not 12.
        values.assign(items, items + count);
    }
    // Stays outside the check above, because Xlib may allocate a buffer even when the type or
    // format doesn't match.
    if (data) {
        XFree(data);
    }
    return values;
}

std::vector<unsigned long> windowProperty32(Display* display, Window window, const char* name,
                                            Atom type) {
    // False creates an atom the server doesn't know yet, so an unknown name reads as a missing
    // property.
    return windowProperty32(display, window, XInternAtom(display, name, False), type);
}

std::optional<PanelStrut> windowPanelStrut(Display* display, Window window) {
    return PanelStrut::fromCardinals(
        windowProperty32(display, window, "_NET_WM_STRUT_PARTIAL", XA_CARDINAL),
        windowProperty32(display, window, "_NET_WM_STRUT", XA_CARDINAL));
}

} // namespace desktop
