// What a scene's drawing needs to know beyond the scene: its window's pixel scale, the part
// to repaint, and the moment and language of the saver clock.
#pragma once

#include "kelvane/scene/drawing/ClockText.h"
#include "platform/core/Geometry.h"

#include <chrono>
#include <optional>

namespace kelvane {

struct DrawContext {
    // Pixels per point of the window the scene shows in; none when it is in no window.
    std::optional<double> backingScale;
    // The part of the bounds to repaint, scene coordinates; none repaints the whole view.
    std::optional<core::Rect> dirtyRect;
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
    ClockLanguage language = ClockLanguage::english;
};

} // namespace kelvane
