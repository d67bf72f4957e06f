// How a desktop picture is shown on its screen: the scaling, whether it may be clipped to
// cover the screen, and the colour around it; each may be unknown. Also their record form
// ("scaling": integer, "clipping": Bool, "fill": [red, green, blue, alpha] in sRGB), and the
// placement those options give a picture on a monitor.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

#include <filesystem>
#include <optional>

namespace desktop {

// The stored integers of the original system's image scaling.
enum class ImageScaling {
    proportionallyDown = 0,
    axesIndependently = 1,
    none = 2,
    proportionallyUpOrDown = 3,
};

struct FillColour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    friend bool operator==(const FillColour&, const FillColour&) = default;
};

struct DesktopPictureOptions {
    std::optional<ImageScaling> scaling;
    std::optional<bool> allowClipping;
    std::optional<FillColour> fill;

    friend bool operator==(const DesktopPictureOptions&, const DesktopPictureOptions&) = default;
};

// A picture together with the way it is shown.
struct DesktopPictureSetting {
    std::filesystem::path picture;
    DesktopPictureOptions options;

    friend bool operator==(const DesktopPictureSetting&, const DesktopPictureSetting&) = default;
};

// What the options come down to on a desktop: every desktop offers these placements.
enum class PictureFit {
    fit,           // scaled up or down to fit inside, with fill around it
    cover,         // scaled up or down to cover, the overhang cut off
    shrinkToFit,   // as fit, but never enlarged
    shrinkToCover, // as cover, but never enlarged
    stretch,       // both axes scaled to the screen
    centre,        // at its own size, centred
};

// Without a scaling the picture is scaled proportionally; without clipping it is not cut.
PictureFit pictureFit(const DesktopPictureOptions& options);

// Where the picture lands, in the monitor's coordinates (the same orientation as monitor).
core::Rect placedPicture(core::Size picture, const core::Rect& monitor, PictureFit fit);

// An entry appears only for a known value.
core::Json optionsRecord(const DesktopPictureOptions& options);
// Entries of another type or out of range are left out; anything but an object gives none.
DesktopPictureOptions optionsFromRecord(const core::Json& record);

} // namespace desktop
