/*
 * Settles options that may be partly unknown into one placement and computes the rectangle a
 * picture takes on a monitor, and converts the options to and from their JSON record. pictureFit
 * fills the gaps with defaults, and its result is what placedPicture needs beside the two sizes.
 * Reading a record checks each entry by itself, so one bad entry leaves its own option unknown and
 * the others intact.
 */
#include "platform/desktop/pictures/DesktopPictureOptions.h"

#include <algorithm>

namespace desktop {
namespace {

std::optional<ImageScaling> scalingFromRecord(const core::Json& value) {
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    // Read in 64 bits so that the range check sees the whole number: 4294967297 cut to 32 bits
    // would become 1 and pass as a scaling.
    const auto number = value.get<std::int64_t>();
    if (number < 0 || number > 3) {
        return std::nullopt;
    }
    return ImageScaling(number);
}

std::optional<FillColour> fillFromRecord(const core::Json& value) {
    // The array and size checks must come first, as the four parts are indexed below. The parts
    // are not limited to 0 to 1 here.
    if (!value.is_array() || value.size() != 4 ||
        !std::ranges::all_of(value, [](const core::Json& part) { return part.is_number(); })) {
        return std::nullopt;
    }
    return FillColour{value[0].get<double>(), value[1].get<double>(), value[2].get<double>(),
                      value[3].get<double>()};
}

} // namespace

PictureFit pictureFit(const DesktopPictureOptions& options) {
    // Clipping matters only to the two proportional scalings; the other two ignore it.
    const bool clipping = options.allowClipping.value_or(false);
    switch (options.scaling.value_or(ImageScaling::proportionallyUpOrDown)) {
    case ImageScaling::proportionallyUpOrDown:
        return clipping ? PictureFit::cover : PictureFit::fit;
    case ImageScaling::proportionallyDown:
        return clipping ? PictureFit::shrinkToCover : PictureFit::shrinkToFit;
    case ImageScaling::axesIndependently:
        return PictureFit::stretch;
    case ImageScaling::none:
        return PictureFit::centre;
    }
    // Reached only by a value outside the enumeration, which scalingFromRecord keeps out of
    // options read from a record.
    return PictureFit::fit;
}

core::Rect placedPicture(core::Size picture, const core::Rect& monitor, PictureFit fit) {
    // Stops a zero size before it becomes a divisor below; such a picture takes the whole monitor,
    // as a stretched one does.
    if (picture.width <= 0 || picture.height <= 0 || fit == PictureFit::stretch) {
        return monitor;
    }
    // A 4000 by 2000 picture on a 1920 by 1080 monitor has the ratios 0.48 and 0.54: fitting takes
    // 0.48 and gives 1920 by 960, covering takes 0.54 and gives 2160 by 1080.
    const double fitScale =
        std::min(monitor.width() / picture.width, monitor.height() / picture.height);
    const double coverScale =
        std::max(monitor.width() / picture.width, monitor.height() / picture.height);
    double scale = 1;
    switch (fit) {
    case PictureFit::fit:
        scale = fitScale;
        break;
    case PictureFit::cover:
        scale = coverScale;
        break;
    case PictureFit::shrinkToFit:
        scale = std::min(fitScale, 1.0);
        break;
    case PictureFit::shrinkToCover:
        // A small picture stays at its own size and then does not cover the monitor: 1000 by 500
        // on 1920 by 1080 would need 2.16, which is held to 1.
        scale = std::min(coverScale, 1.0);
        break;
    case PictureFit::stretch:
    case PictureFit::centre:
        break;
    }
    const core::Size size{picture.width * scale, picture.height * scale};
    // The rectangle may reach past the monitor: one 2160 wide on a monitor 1920 wide starts 120 to
    // its left. Cutting the overhang is left to the caller.
    return core::Rect(monitor.midX() - size.width / 2, monitor.midY() - size.height / 2, size.width,
                      size.height);
}

core::Json optionsRecord(const DesktopPictureOptions& options) {
    core::Json record = core::Json::object();
    if (options.scaling) {
        record["scaling"] = int(*options.scaling);
    }
    if (options.allowClipping) {
        record["clipping"] = *options.allowClipping;
    }
    if (const auto& fill = options.fill) {
        record["fill"] = core::Json::array({fill->red, fill->green, fill->blue, fill->alpha});
    }
    return record;
}

DesktopPictureOptions optionsFromRecord(const core::Json& record) {
    DesktopPictureOptions options;
    if (!record.is_object()) {
        return options;
    }
    if (const auto scaling = record.find("scaling"); scaling != record.end()) {
        options.scaling = scalingFromRecord(*scaling);
    }
    if (const auto clipping = record.find("clipping");
        clipping != record.end() && clipping->is_boolean()) {
        options.allowClipping = clipping->get<bool>();
    }
    if (const auto fill = record.find("fill"); fill != record.end()) {
        options.fill = fillFromRecord(*fill);
    }
    return options;
}

} // namespace desktop
