// Which display server Kelvane draws on, decided before GTK opens a display: a Wayland
// compositor with a layer shell gets surfaces of its own, anything else goes through X11
// (XWayland where the session has it).
#pragma once

#include <expected>
#include <optional>
#include <string>

namespace desktop {

enum class DisplayBackend { wayland, x11 };

enum class WaylandOffer { noDisplay, noLayerShell, layerShell };

struct DisplaySituation {
    // GDK_BACKEND as the user set it; absent when unset.
    std::optional<std::string> requestedBackend;
    WaylandOffer wayland = WaylandOffer::noDisplay;
    // DISPLAY names an X display.
    bool xDisplay = false;
};

enum class DisplayRefusal { noDisplay, noLayerShell };

std::expected<DisplayBackend, DisplayRefusal>
chooseDisplayBackend(const DisplaySituation& situation);

// What the user is told when Kelvane cannot start on the display it has.
std::string refusalMessage(DisplayRefusal refusal);

} // namespace desktop
