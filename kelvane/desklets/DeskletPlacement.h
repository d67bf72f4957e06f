// Where desklet windows stand: the default place near the top right of the reference screen,
// the screen a wanted place lies on, the clamping that keeps a window on that screen, the
// point stored after a move, and the load window's height for its networks. System
// coordinates (bottom-left origin, y up), points.
#pragma once

#include "kelvane/desklets/DeskletKind.h"
#include "platform/core/Geometry.h"

#include <cstddef>
#include <span>

namespace kelvane {

// 24 points from the right edge of the visible frame, the kind's offset from its top.
core::Point defaultOrigin(DeskletKind kind, const core::Rect& referenceVisibleFrame);

// The first visible frame that contains the point, else the reference one.
core::Rect targetFrame(core::Point wanted, std::span<const core::Rect> visibleFrames,
                       const core::Rect& referenceVisibleFrame);

// The origin moved, coordinate by coordinate, so that a window of that size lies inside the
// frame; a window larger than the frame aligns its left or bottom edge with it.
core::Point clampedOrigin(core::Point wanted, core::Size size, const core::Rect& frame);

// What a moved window stores: its left edge and its top edge less the kind's base height,
// so that a load window grown for its networks keeps its top where the user left it.
core::Point storedPosition(DeskletKind kind, const core::Rect& windowFrame);

double loadWindowHeight(std::size_t networkCount);

// The load window at its height for that many networks: the top edge stays, the bottom never
// leaves the visible frame.
core::Rect loadWindowFrame(const core::Rect& current, std::size_t networkCount,
                           const core::Rect& visibleFrame);

} // namespace kelvane
