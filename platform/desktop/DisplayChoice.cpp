#include "platform/desktop/DisplayChoice.h"

namespace desktop {

// A request for Wayland is honoured or refused, never quietly turned into X11; any other
// request only narrows GDK's choice and is replaced by ours.
std::expected<DisplayBackend, DisplayRefusal>
chooseDisplayBackend(const DisplaySituation& situation) {
    const bool x11Requested = situation.requestedBackend == "x11";
    if (situation.wayland == WaylandOffer::layerShell && !(x11Requested && situation.xDisplay)) {
        return DisplayBackend::wayland;
    }
    if (situation.requestedBackend == "wayland" || !situation.xDisplay) {
        return std::unexpected(situation.wayland == WaylandOffer::noLayerShell
                                   ? DisplayRefusal::noLayerShell
                                   : DisplayRefusal::noDisplay);
    }
    return DisplayBackend::x11;
}

std::string refusalMessage(DisplayRefusal refusal) {
    switch (refusal) {
    case DisplayRefusal::noDisplay:
        return "Kelvane found no display to draw on: neither a Wayland compositor nor an X "
               "server is reachable.";
    case DisplayRefusal::noLayerShell:
        return "This Wayland compositor offers no layer shell, which Kelvane needs for its "
               "weather on the desktop. Start Kelvane without GDK_BACKEND=wayland to use "
               "XWayland.";
    }
    return {};
}

} // namespace desktop
