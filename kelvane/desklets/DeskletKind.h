// The three kinds of desklet, in the order of every loop, menu and window, with their titles,
// base sizes (points) and default distances from the top of the screen.
#pragma once

#include "platform/core/Geometry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

enum class DeskletKind { system, load, alarm };

inline constexpr std::array<DeskletKind, 3> allDeskletKinds{DeskletKind::system, DeskletKind::load,
                                                            DeskletKind::alarm};

// "system", "load", "alarm": the middle part of the kind's defaults keys.
std::string_view rawValue(DeskletKind kind);
std::optional<DeskletKind> deskletKind(std::string_view rawValue);

// In the current language.
std::string title(DeskletKind kind);
// The window's size before the load desklet grows for its networks.
core::Size baseSize(DeskletKind kind);
// Points between the top of the visible frame and the top of the window by default.
double defaultTopOffset(DeskletKind kind);

} // namespace kelvane
