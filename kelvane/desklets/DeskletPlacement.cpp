/*
 * Computes where desklet windows go, with y growing upwards, so keeping a top edge means working
 * from maxY and moving the bottom. Default and stored origins both assume the kind's base height.
 * A caller with a taller window has to lower the origin by the difference before clamping, as
 * Desklets::placedFrame does.
 */
#include "kelvane/desklets/DeskletPlacement.h"

#include <algorithm>

namespace kelvane {
namespace {

constexpr double rightMargin = 24;
// Has to equal the load height in baseSize, which is the height a load window opens with and
// storedPosition subtracts.
constexpr double loadBaseHeight = 184;
constexpr double heightPerNetwork = 142;

} // namespace

core::Point defaultOrigin(DeskletKind kind, const core::Rect& reference) {
    const core::Size size = baseSize(kind);
    return {reference.maxX() - size.width - rightMargin,
            reference.maxY() - size.height - defaultTopOffset(kind)};
}

core::Rect targetFrame(core::Point wanted, std::span<const core::Rect> visibleFrames,
                       const core::Rect& reference) {
    for (const core::Rect& frame : visibleFrames) {
        if (frame.contains(wanted)) {
            return frame;
        }
    }
    return reference;
}

core::Point clampedOrigin(core::Point wanted, core::Size size, const core::Rect& frame) {
    // In a frame from 0 to 1000, a 300 wide window wanted at 900 lands at 700. The inner max keeps
    // the upper limit from falling below the frame's left edge when the window is wider.
    return {std::min(std::max(frame.minX(), frame.maxX() - size.width),
                     std::max(wanted.x, frame.minX())),
            std::min(std::max(frame.minY(), frame.maxY() - size.height),
                     std::max(wanted.y, frame.minY()))};
}

core::Point storedPosition(DeskletKind kind, const core::Rect& windowFrame) {
    // A load window 468 high with its top at 1000 stores 1000 - 184 = 816, not its real bottom of
    // 532.
    return {windowFrame.minX(), windowFrame.maxY() - baseSize(kind).height};
}

double loadWindowHeight(std::size_t networkCount) {
    return loadBaseHeight + heightPerNetwork * double(networkCount);
}

core::Rect loadWindowFrame(const core::Rect& current, std::size_t networkCount,
                           const core::Rect& visibleFrame) {
    const double height = loadWindowHeight(networkCount);
    // When the bottom limit applies, the top has to rise: with the top at 400, a height of 468 and
    // a frame starting at 0, the window spans 0 to 468.
    return core::Rect(current.minX(), std::max(visibleFrame.minY(), current.maxY() - height),
                      current.width(), height);
}

} // namespace kelvane
