// The connector name of a monitor ("HDMI-A-1", "HEADLESS-2") where the display server tells
// it apart from GDK; GDK 3 itself gives only the model.
#pragma once

#include <gdk/gdk.h>
#include <optional>
#include <string>

namespace desktop {

class MonitorNames {
public:
    virtual ~MonitorNames() = default;
    virtual std::optional<std::string> connector(GdkMonitor* monitor) = 0;
};

} // namespace desktop
