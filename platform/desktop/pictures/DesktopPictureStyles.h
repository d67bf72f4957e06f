// The picture options in the words of each desktop: GNOME's "picture-options" and
// "primary-color", Xfce's "image-style" and "rgba1". Each desktop knows a placement that the
// options lack (tiling, spanning) and shows those at the nearest one; the table is in the
// README under "How it fits your desktop".
#pragma once

#include "platform/desktop/pictures/DesktopPictureOptions.h"

#include <optional>
#include <string>
#include <string_view>

namespace desktop {

std::string gnomePictureOption(PictureFit fit);
// A colour of the form "#rrggbb"; the alpha is dropped, GNOME's colour is opaque.
std::string gnomeColour(const FillColour& colour);
// An unknown option or colour leaves that part of the options empty.
DesktopPictureOptions optionsFromGnome(std::string_view pictureOption, std::string_view colour);

int xfceImageStyle(PictureFit fit);
DesktopPictureOptions optionsFromXfce(std::optional<int> imageStyle,
                                      std::optional<FillColour> colour);

} // namespace desktop
