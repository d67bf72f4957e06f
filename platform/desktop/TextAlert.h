// A modal alert with a heading, a line below it and a long text in a scrolled, selectable,
// read-only view (the About & license alert).
#pragma once

#include <string>

namespace desktop {

struct TextAlert {
    std::string heading;
    std::string informative;
    std::string text;
    std::string textAccessibleName;
    int textWidthPoints = 468;
    int textHeightPoints = 250;
};

} // namespace desktop
