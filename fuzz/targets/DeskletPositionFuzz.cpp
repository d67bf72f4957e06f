// A desklet's stored position, a text in the settings file that anything may have changed:
// reading never crashes, what reads back as a point writes as a text that reads as the same
// point, and the card placed from it lies inside the screen it is put on.
#include "fuzz/FuzzSupport.h"
#include "kelvane/desklets/DeskletPlacement.h"
#include "kelvane/desklets/DeskletSettings.h"

#include <array>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto point = kelvane::pointFromText(fuzzing::text(data, size));
    if (!point) {
        return 0;
    }
    fuzzing::check(std::isfinite(point->x) && std::isfinite(point->y), "a read point is finite");
    fuzzing::check(kelvane::pointFromText(kelvane::pointText(*point)) == point,
                   "a point's text reads back as the same point");

    const std::array<core::Rect, 2> frames{core::Rect(0, 0, 1920, 1050),
                                           core::Rect(1920, 0, 1280, 1024)};
    const core::Rect frame = kelvane::targetFrame(*point, frames, frames[0]);
    const core::Size card{300, 140};
    const core::Point origin = kelvane::clampedOrigin(*point, card, frame);
    fuzzing::check(origin.x >= frame.origin.x && origin.y >= frame.origin.y &&
                       origin.x + card.width <= frame.origin.x + frame.size.width &&
                       origin.y + card.height <= frame.origin.y + frame.size.height,
                   "the card lies inside its screen");
    return 0;
}
