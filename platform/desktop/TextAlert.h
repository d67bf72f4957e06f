// A modal alert with a heading, a line below it and a long text in a scrolled, selectable,
// read-only view (the About & license alert).
#pragma once

#include <string>
#include <string_view>

namespace desktop {

struct TextAlert {
    std::string heading;
    std::string informative;
    std::string text;
    std::string textAccessibleName;
    int textWidthPoints = 468;
    int textHeightPoints = 250;
};

// A plain-text file's paragraphs with their line breaks taken out, so that a view wrapping
// at its own width shows even lines: lines are joined with a blank, and empty lines
// (paragraph breaks) stay.
std::string unwrappedParagraphs(std::string_view text);

} // namespace desktop
