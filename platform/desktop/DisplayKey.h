// Builds the text that identifies a monitor across launches from what the display server
// tells about it: the connector name and, when present, the monitor's EDID block.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace desktop {

// "MFG-product-serial" from a base EDID block (e.g. "DEL-41076-1234567"), with the serial
// text descriptor appended when the block carries one; absent for a short or malformed block.
std::optional<std::string> edidIdentity(std::span<const std::uint8_t> edid);

// The monitor name descriptor of a base EDID block ("DELL U2720Q"); absent when the block is
// malformed or names no monitor.
std::optional<std::string> edidMonitorName(std::span<const std::uint8_t> edid);

// connector + " " + EDID identity; without an identity connector + " " + model when the
// model says more than the connector; else the connector alone.
std::string displayKey(const std::string& connector, const std::optional<std::string>& identity,
                       const std::string& model);

} // namespace desktop
