/*
 * Lists the monitors GDK knows as Screens, the primary one first, and reports changes to them. GDK
 * measures y downwards from the top; the rest of the program measures it upwards from the primary
 * monitor's bottom edge, and referenceHeight is the one number that converts between the two. On
 * X11 the connector name and EDID come from XRandR and feed the keys that identify a screen.
 * Changes pass from GDK's signal through an idle source to the handler.
 */
#include "platform/desktop/GdkScreenList.h"

#include "platform/core/Log.h"
#include "platform/desktop/DisplayKey.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>
#include <cmath>
#include <gdk/gdkx.h>
#include <vector>

namespace desktop {
namespace {

// The connector stays empty when XRandR gives no output info; the identity is absent without a
// usable EDID block.
struct OutputFacts {
    std::string connector;
    std::optional<std::string> identity;
};

std::vector<std::uint8_t> edidBytes(Display* xDisplay, RROutput output) {
    // True asks only for an existing atom. If there is none, no output can carry the property.
    const Atom edidAtom = XInternAtom(xDisplay, RR_PROPERTY_RANDR_EDID, True);
    if (edidAtom == None) {
        return {};
    }
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status =
        XRRGetOutputProperty(xDisplay, output, edidAtom, 0, 256, False, False, AnyPropertyType,
                             &actualType, &actualFormat, &count, &remaining, &data);
    std::vector<std::uint8_t> bytes;
    // Only with format 8 is count a number of bytes; Xlib returns other formats as wider items.
    if (status == Success && actualFormat == 8 && data) {
        bytes.assign(data, data + count);
    }
    if (data) {
        XFree(data);
    }
    return bytes;
}

std::optional<OutputFacts> outputFacts(GdkMonitor* monitor) {
    // The X11 calls below are valid only for an X11 monitor. Elsewhere describe makes do with the
    // model text.
    if (!GDK_IS_X11_MONITOR(monitor)) {
        return std::nullopt;
    }
    GdkDisplay* display = gdk_monitor_get_display(monitor);
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    const RROutput output = gdk_x11_monitor_get_output(monitor);
    // The "Current" call returns what the server already knows and does not probe the hardware
    // again, which can be slow.
    XRRScreenResources* resources =
        XRRGetScreenResourcesCurrent(xDisplay, GDK_WINDOW_XID(gdk_get_default_root_window()));
    if (!resources || output == None) {
        if (resources) {
            XRRFreeScreenResources(resources);
        }
        return std::nullopt;
    }
    OutputFacts facts;
    if (XRROutputInfo* info = XRRGetOutputInfo(xDisplay, resources, output)) {
        // The name is copied by its given length, before the info that owns it is freed.
        facts.connector.assign(info->name, info->nameLen);
        XRRFreeOutputInfo(info);
    }
    XRRFreeScreenResources(resources);
    const std::vector<std::uint8_t> edid = edidBytes(xDisplay, output);
    facts.identity = edidIdentity(edid);
    return facts;
}

Screen describe(GdkMonitor* monitor, double flipHeight) {
    GdkRectangle geometry;
    gdk_monitor_get_geometry(monitor, &geometry);
    const char* modelText = gdk_monitor_get_model(monitor);
    const std::string model = modelText ? modelText : "";
    const auto facts = outputFacts(monitor);
    // Without a connector name the model takes its place, so both keys may be just the model, or
    // empty if GDK names none.
    const std::string connector = facts && !facts->connector.empty() ? facts->connector : model;
    Screen screen;
    screen.frame = core::flippedRect(
        core::Rect(geometry.x, geometry.y, geometry.width, geometry.height), flipHeight);
    screen.legacyKey = connector;
    screen.displayKey = displayKey(connector, facts ? facts->identity : std::nullopt, model);
    screen.scaleFactor = gdk_monitor_get_scale_factor(monitor);
    return screen;
}

// GDK may name no primary monitor; the first one then takes its place.
GdkMonitor* primaryMonitor(GdkDisplay* display) {
    // The result is still null when the display has no monitors, so callers must check it.
    GdkMonitor* primary = gdk_display_get_primary_monitor(display);
    return primary ? primary : gdk_display_get_monitor(display, 0);
}

} // namespace

GdkScreenList::GdkScreenList(GdkDisplay* gdkDisplay) : display(gdkDisplay) {
    signalHandler = g_signal_connect(gdk_display_get_default_screen(display), "monitors-changed",
                                     G_CALLBACK(monitorsChanged), this);
}

GdkScreenList::~GdkScreenList() {
    // Both the signal and the idle source hold a bare pointer to this object, so neither may
    // outlive it.
    g_clear_signal_handler(&signalHandler, gdk_display_get_default_screen(display));
    g_clear_handle_id(&pendingChange, g_source_remove);
}

std::vector<Screen> GdkScreenList::screens() const {
    std::vector<Screen> result;
    GdkMonitor* primary = primaryMonitor(display);
    if (!primary) {
        return result;
    }
    // One height serves the whole list, so that all the frames share an origin.
    const double flipHeight = referenceHeight(display);
    result.push_back(describe(primary, flipHeight));
    const int count = gdk_display_get_n_monitors(display);
    for (int index = 0; index < count; ++index) {
        GdkMonitor* monitor = gdk_display_get_monitor(display, index);
        // The primary monitor is already in front; the others follow in GDK's order.
        if (monitor != primary) {
            result.push_back(describe(monitor, flipHeight));
        }
    }
    return result;
}

void GdkScreenList::setChangedHandler(std::function<void()> handler) {
    changed = std::move(handler);
}

// GDK reports one change per monitor and property; the handler hears of them once, when
// the burst is over.
void GdkScreenList::monitorsChanged(GdkScreen*, gpointer self) {
    auto* list = static_cast<GdkScreenList*>(self);
    // A non-zero id means a delivery is already waiting, and it will cover this change too.
    if (list->pendingChange == 0) {
        list->pendingChange = g_idle_add(deliverChange, list);
    }
}

gboolean GdkScreenList::deliverChange(gpointer self) {
    auto* list = static_cast<GdkScreenList*>(self);
    // Cleared before the handler runs, so a change that arrives meanwhile can queue a new
    // delivery, and the destructor does not remove a source that is already ending.
    list->pendingChange = 0;
    core::logInfo("The monitors changed.");
    if (list->changed) {
        list->changed();
    }
    return G_SOURCE_REMOVE;
}

// A primary monitor at y 200 with height 1080 gives 1280: that GDK y is 0 in the system's
// coordinates. The value goes stale when the monitors change, so it is worked out at each call. It
// is 0 without monitors.
double referenceHeight(GdkDisplay* display) {
    GdkMonitor* primary = primaryMonitor(display);
    if (!primary) {
        return 0;
    }
    GdkRectangle geometry;
    gdk_monitor_get_geometry(primary, &geometry);
    // The system's origin is the bottom-left corner of the primary monitor.
    return geometry.y + geometry.height;
}

// The same flip serves both directions. Position and size are rounded separately, so a fractional
// frame's far edge can land one unit away from its own rounded value.
GdkRectangle deviceRectangle(GdkDisplay* display, const core::Rect& frame) {
    const core::Rect device = core::flippedRect(frame, referenceHeight(display));
    return GdkRectangle{int(std::lround(device.minX())), int(std::lround(device.minY())),
                        int(std::lround(device.width())), int(std::lround(device.height()))};
}

} // namespace desktop
