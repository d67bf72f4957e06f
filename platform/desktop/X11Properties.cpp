#include "platform/desktop/X11Properties.h"

namespace desktop {
namespace {

// Enough for every property read here (client lists, struts, states), in 32-bit units.
constexpr long propertyLimit = 4096;

} // namespace

std::vector<unsigned long> windowProperty32(Display* display, Window window, const char* name,
                                            Atom type) {
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    // Xlib hands 32-bit items out as longs.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, propertyLimit,
                           False, type, &actualType, &actualFormat, &count, &remaining,
                           &data) == Success &&
        actualFormat == 32 && actualType == type && data) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
    }
    if (data) {
        XFree(data);
    }
    return values;
}

} // namespace desktop
