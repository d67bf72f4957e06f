/*
 * Scales the tree top's offset from the reference picture's centre into view points, turning
 * top-down y into upward y.
 */
#include "kelvane/scene/TreeAnchor.h"

#include <algorithm>

namespace kelvane {

TreeAnchor kelvaneTreeAnchor(const core::Rect& frame, std::string_view wallpaperName) {
    if (wallpaperName.find("Panorama") != std::string_view::npos) {
        const double scale = frame.height() / 360;
        return {{frame.midX() + scale * (161 - 430), frame.midY() + scale * (180 - 163)},
                87 * scale / 100};
    }
    // The smaller ratio fits both sides: a 1672 x 941 frame gives 2, lightScale 2.46.
    const double scale = std::min(frame.height() / 470.5, frame.width() / 836);
    return {{frame.midX() + scale * (48 - 418), frame.midY() + scale * (235.25 - 218)},
            123 * scale / 100};
}

} // namespace kelvane
