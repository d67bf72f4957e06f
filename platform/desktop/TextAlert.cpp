/*
 * Joins hard-wrapped lines into paragraphs in one pass, with a flag telling whether the previous
 * line had text.
 */
#include "platform/desktop/TextAlert.h"

#include <algorithm>

namespace desktop {

std::string unwrappedParagraphs(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    bool inParagraph = false;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (line.empty()) {
            // The first newline ends the open paragraph, so "a\nb\n\nc" becomes "a b\n\nc".
            result += inParagraph ? "\n\n" : "\n";
            inParagraph = false;
        } else {
            result += inParagraph ? " " : "";
            result += line;
            inParagraph = true;
        }
        start = end + 1;
    }
    return result;
}

} // namespace desktop
