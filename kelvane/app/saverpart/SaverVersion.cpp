#include "kelvane/app/saverpart/SaverVersion.h"

#include <cctype>

namespace kelvane {
namespace {

bool isDigit(char character) {
    return std::isdigit(static_cast<unsigned char>(character)) != 0;
}

// The digit run at the front of text, leading zeros dropped; text moves past it.
std::string_view takeNumber(std::string_view& text) {
    std::size_t end = 0;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    std::string_view number = text.substr(0, end);
    text.remove_prefix(end);
    while (number.size() > 1 && number.front() == '0') {
        number.remove_prefix(1);
    }
    return number;
}

} // namespace

std::strong_ordering compareVersions(std::string_view left, std::string_view right) {
    while (!left.empty() && !right.empty()) {
        if (isDigit(left.front()) && isDigit(right.front())) {
            const std::string_view leftNumber = takeNumber(left);
            const std::string_view rightNumber = takeNumber(right);
            // Without leading zeros, a longer run is a larger number; equal lengths compare
            // as text. Any length works, unlike converting to an integer.
            if (leftNumber.size() != rightNumber.size()) {
                return leftNumber.size() <=> rightNumber.size();
            }
            if (const auto order = leftNumber.compare(rightNumber) <=> 0; order != 0) {
                return order;
            }
            continue;
        }
        if (left.front() != right.front()) {
            return left.front() <=> right.front();
        }
        left.remove_prefix(1);
        right.remove_prefix(1);
    }
    return left.size() <=> right.size();
}

} // namespace kelvane
