/*
 * Turns the monitors that GDK knows into the program's own screen records, with the primary one
 * first. Each record joins GDK's geometry with what XRandR tells of the output behind it, and with
 * the area left over once panels have taken their share. GDK counts y downward while the program
 * counts it upward from the bottom edge of the primary monitor, so rectangles pass through one
 * flip height on their way in and out. Nothing is cached: each request reads the display again,
 * and a change signal leads to one delayed call of the handler, which can then ask anew.
 */
#include "platform/desktop/x11/GdkScreenList.h"

#include "platform/core/Log.h"
#include "platform/desktop/DisplayKey.h"
#include "platform/desktop/PanelStruts.h"
#include "platform/desktop/x11/X11Properties.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>
#include <cmath>
#include <gdk/gdkx.h>
#include <vector>

namespace desktop {
namespace {

// What XRandR adds to GDK's view of a monitor. Each field may stay empty by itself, since the
// output's info and its EDID are read separately and either may fail; describe() has a fallback
// for the connector and the name.
struct OutputFacts {
    std::string connector;
    std::optional<std::string> identity;
    std::optional<std::string> monitorName;
    std::optional<DisplayMode> mode;
};

// Gives back the raw EDID, or an empty vector when the output has none or the read fails. The
// length is counted in units of four bytes, so 256 asks for at most 1024 bytes, which is eight
// EDID blocks of 128 bytes.
std::vector<std::uint8_t> edidBytes(Display* xDisplay, RROutput output) {
    // True asks for the atom without creating it. If the server does not know the name, no output
    // can carry the property and the request is spared.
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
    // Format 8 means that count is a number of bytes. With 16 or 32 Xlib hands out shorts or
    // longs, and the copy would cover the wrong span.
    if (status == Success && actualFormat == 8 && data) {
        bytes.assign(data, data + count);
    }
    // Freed apart from the test above, because Xlib may have allocated a buffer for a property
    // whose format was turned down.
    if (data) {
        XFree(data);
    }
    return bytes;
}

// The refresh rate of a mode: pixels per second over pixels per frame, corrected for
// interlaced and doubled lines.
double refreshHertz(const XRRModeInfo& mode) {
    // For example, a clock of 148500000 with 2200 by 1125 total pixels gives 60 Hz. Interlaced at
    // 74250000, the 1125 lines count as 562.5 for each field, which gives 60 again.
    double lines = mode.vTotal;
    if (mode.modeFlags & RR_DoubleScan) {
        lines *= 2;
    }
    if (mode.modeFlags & RR_Interlace) {
        lines /= 2;
    }
    // Zero stands for a rate that cannot be told, and the test keeps the division below from a
    // zero divisor.
    if (mode.hTotal == 0 || lines <= 0) {
        return 0;
    }
    return double(mode.dotClock) / (double(mode.hTotal) * lines);
}

// The size comes from the CRTC and the rate from the entry in the resources' mode table whose id
// the CRTC names. Where no entry matches, the size still counts and the rate stays 0. An output
// that is switched off has no CRTC and so no mode.
std::optional<DisplayMode> crtcMode(Display* xDisplay, XRRScreenResources* resources, RRCrtc crtc) {
    if (crtc == None) {
        return std::nullopt;
    }
    XRRCrtcInfo* info = XRRGetCrtcInfo(xDisplay, resources, crtc);
    if (!info) {
        return std::nullopt;
    }
    DisplayMode mode{int(info->width), int(info->height), 0};
    for (int index = 0; index < resources->nmode; ++index) {
        if (resources->modes[index].id == info->mode) {
            mode.refreshHertz = refreshHertz(resources->modes[index]);
        }
    }
    XRRFreeCrtcInfo(info);
    return mode;
}

// Empty when the monitor is not an X11 one or has no XRandR output; describe() then works from
// GDK's model text alone.
std::optional<OutputFacts> outputFacts(GdkMonitor* monitor) {
    if (!GDK_IS_X11_MONITOR(monitor)) {
        return std::nullopt;
    }
    GdkDisplay* display = gdk_monitor_get_display(monitor);
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    const RROutput output = gdk_x11_monitor_get_output(monitor);
    // The "Current" call returns the configuration the server already holds. The plain one may
    // probe the hardware for it, which can take noticeably long.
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
        facts.connector.assign(info->name, info->nameLen);
        facts.mode = crtcMode(xDisplay, resources, info->crtc);
        XRRFreeOutputInfo(info);
    }
    // The resources have to last until here, since crtcMode() searches their mode table. The EDID
    // read below needs just the output's id.
    XRRFreeScreenResources(resources);
    const std::vector<std::uint8_t> edid = edidBytes(xDisplay, output);
    facts.identity = edidIdentity(edid);
    facts.monitorName = edidMonitorName(edid);
    return facts;
}

// What every panel and dock reserves, read from the window manager's client list.
std::vector<PanelStrut> panelStruts(GdkDisplay* display) {
    std::vector<PanelStrut> struts;
    if (!GDK_IS_X11_DISPLAY(display)) {
        return struts;
    }
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    // A client may close its window between the reading of the list and the reading of its
    // properties. The X error from that would end the program under GDK's default handler; inside
    // the trap it is dropped.
    gdk_x11_display_error_trap_push(display);
    const Window root = DefaultRootWindow(xDisplay);
    for (unsigned long window : windowProperty32(xDisplay, root, "_NET_CLIENT_LIST", XA_WINDOW)) {
        if (const auto strut = windowPanelStrut(xDisplay, Window(window))) {
            struts.push_back(*strut);
        }
    }
    gdk_x11_display_error_trap_pop_ignored(display);
    return struts;
}

// Struts count in the root window's pixels, GDK's geometry in its scaled points.
core::Rect visibleGeometry(GdkMonitor* monitor, const GdkRectangle& geometry,
                           const std::vector<PanelStrut>& struts) {
    // The geometry is scaled up, cut down in pixels and scaled back. At scale 2 a monitor of 1920
    // by 1080 goes in as 3840 by 2160, and a visible height of 2096 comes back as 1048. The root
    // size goes along because struts are measured from the edges of the root window, not from
    // those of a monitor.
    const double scale = gdk_monitor_get_scale_factor(monitor);
    GdkScreen* screen = gdk_display_get_default_screen(gdk_monitor_get_display(monitor));
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    const core::Size root{double(gdk_screen_get_width(screen)) * scale,
                          double(gdk_screen_get_height(screen)) * scale};
    G_GNUC_END_IGNORE_DEPRECATIONS
    const core::Rect device(geometry.x * scale, geometry.y * scale, geometry.width * scale,
                            geometry.height * scale);
    const core::Rect visible = visibleMonitorArea(device, root, struts);
    return core::Rect(visible.minX() / scale, visible.minY() / scale, visible.width() / scale,
                      visible.height() / scale);
}

// The caller passes the same flip height and struts for each monitor, so that the frames of one
// list fit together.
Screen describe(GdkMonitor* monitor, double flipHeight, const std::vector<PanelStrut>& struts) {
    GdkRectangle geometry;
    gdk_monitor_get_geometry(monitor, &geometry);
    // GDK may know no model, and a std::string must not be built from null.
    const char* modelText = gdk_monitor_get_model(monitor);
    const std::string model = modelText ? modelText : "";
    const auto facts = outputFacts(monitor);
    const std::string connector = facts && !facts->connector.empty() ? facts->connector : model;
    Screen screen;
    // With a primary monitor 1080 high at y 0, a neighbour 1200 high at y 0 gets its bottom edge
    // at -120.
    screen.frame = core::flippedRect(
        core::Rect(geometry.x, geometry.y, geometry.width, geometry.height), flipHeight);
    screen.legacyKey = connector;
    screen.displayKey = displayKey(connector, facts ? facts->identity : std::nullopt, model);
    screen.scaleFactor = gdk_monitor_get_scale_factor(monitor);
    screen.visibleFrame = core::flippedRect(visibleGeometry(monitor, geometry, struts), flipHeight);
    screen.name = facts && facts->monitorName ? *facts->monitorName : connector;
    screen.mode = facts ? facts->mode : std::nullopt;
    return screen;
}

// GDK may name no primary monitor; the first one then takes its place.
GdkMonitor* primaryMonitor(GdkDisplay* display) {
    // Null is left for a display without monitors, so callers have to test the result.
    GdkMonitor* primary = gdk_display_get_primary_monitor(display);
    return primary ? primary : gdk_display_get_monitor(display, 0);
}

} // namespace

GdkScreenList::GdkScreenList(GdkDisplay* gdkDisplay) : display(gdkDisplay) {
    signalHandler = g_signal_connect(gdk_display_get_default_screen(display), "monitors-changed",
                                     G_CALLBACK(monitorsChanged), this);
}

GdkScreenList::~GdkScreenList() {
    // The signal and the idle source both hold a bare pointer to this object, so both must be gone
    // before it is.
    g_clear_signal_handler(&signalHandler, gdk_display_get_default_screen(display));
    g_clear_handle_id(&pendingChange, g_source_remove);
}

std::vector<Screen> GdkScreenList::screens() const {
    std::vector<Screen> result;
    GdkMonitor* primary = primaryMonitor(display);
    if (!primary) {
        return result;
    }
    // Read once for the whole list: the struts cost requests to the server for each client window.
    const double flipHeight = referenceHeight(display);
    const std::vector<PanelStrut> struts = panelStruts(display);
    result.push_back(describe(primary, flipHeight, struts));
    const int count = gdk_display_get_n_monitors(display);
    for (int index = 0; index < count; ++index) {
        GdkMonitor* monitor = gdk_display_get_monitor(display, index);
        // The primary monitor is already in front, and GDK lists it among the others too.
        if (monitor != primary) {
            result.push_back(describe(monitor, flipHeight, struts));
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
    if (list->pendingChange == 0) {
        list->pendingChange = g_idle_add(deliverChange, list);
    }
}

gboolean GdkScreenList::deliverChange(gpointer self) {
    auto* list = static_cast<GdkScreenList*>(self);
    // Cleared before the handler runs, so that a change arriving in the meantime queues a new
    // call.
    list->pendingChange = 0;
    core::logInfo("The monitors changed.");
    if (list->changed) {
        list->changed();
    }
    return G_SOURCE_REMOVE;
}

// The primary monitor's bottom edge in GDK's coordinates, which equals its height just when it
// sits at y 0: at y 120 and 1080 high it gives 1200. Without a monitor it is 0.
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

// Reads the flip height anew on each call, so the result follows a change of the primary monitor.
// Position and size are rounded separately: a width of 300.5 becomes 301 wherever the frame lies,
// and moving a frame does not alter its size.
GdkRectangle deviceRectangle(GdkDisplay* display, const core::Rect& frame) {
    const core::Rect device = core::flippedRect(frame, referenceHeight(display));
    return GdkRectangle{int(std::lround(device.minX())), int(std::lround(device.minY())),
                        int(std::lround(device.width())), int(std::lround(device.height()))};
}

} // namespace desktop
