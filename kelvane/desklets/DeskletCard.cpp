/*
 * Turns pointer events on one card into a click, a window drag or a menu, keeps the bounded load
 * history, and formats that history into rows. A primary press on a clickable card waits in press
 * until enough movement makes it a drag or the release makes it a click. Both ways clear it, so
 * one press never gives both. networkRows takes its networks from the newest sample and finds each
 * of them by name in the older ones.
 */
#include "kelvane/desklets/DeskletCard.h"

#include "kelvane/shared/KelvaneLanguage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kelvane {
namespace {

// Measured in a straight line from the press, so 3 points right and 3 down (about 4.24) already
// start a drag.
constexpr double dragThresholdPoints = 4;
constexpr double mebibyte = 1048576;
constexpr double kibibyte = 1024;

template <typename Value> std::string formatted(const char* pattern, Value value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

enum class Direction { receive, send };

std::optional<double> rateOf(const NetworkSample& network, Direction direction) {
    return direction == Direction::receive ? network.receive : network.send;
}

std::optional<double> rateOf(const LoadSample& sample, const std::string& name,
                             Direction direction) {
    for (const NetworkSample& network : sample.networks) {
        if (network.name == name) {
            return rateOf(network, direction);
        }
    }
    // A network missing from a sample reads the same as a network with no known rate.
    return std::nullopt;
}

} // namespace

DeskletCard::DeskletCard(DeskletKind kind)
    : alarmText(kelvaneText("Kein Wecker gestellt", "No alarm set")), cardKind(kind) {}

void DeskletCard::append(LoadSample sample) {
    samples.push_back(std::move(sample));
    while (samples.size() > historyLimit) {
        samples.pop_front();
    }
}

PointerResponse DeskletCard::mouseDown(const desktop::PointerEvent& event) {
    if (event.button == desktop::PointerButton::secondary) {
        return PointerResponse::showMenu;
    }
    if (event.button != desktop::PointerButton::primary) {
        return PointerResponse::none;
    }
    if (clickable) {
        press = event;
        return PointerResponse::none;
    }
    return PointerResponse::startDrag;
}

PointerResponse DeskletCard::mouseDragged(const desktop::PointerEvent& event) {
    if (!press) {
        return PointerResponse::none;
    }
    // The distance runs from the press, not from the previous event, so many small steps add up to
    // a drag.
    const double distance =
        std::hypot(event.location.x - press->location.x, event.location.y - press->location.y);
    if (distance < dragThresholdPoints) {
        return PointerResponse::none;
    }
    // With the press gone, startDrag is answered once and the later mouseUp cannot count as a
    // click.
    press.reset();
    return PointerResponse::startDrag;
}

PointerResponse DeskletCard::mouseUp(const desktop::PointerEvent& event, core::Size bounds) {
    if (!press || event.button != desktop::PointerButton::primary) {
        return PointerResponse::none;
    }
    press.reset();
    // The right and far edges are outside: at a width of 300, x = 299.9 clicks and x = 300 does
    // not.
    const bool inside = event.location.x >= 0 && event.location.y >= 0 &&
                        event.location.x < bounds.width && event.location.y < bounds.height;
    return inside ? PointerResponse::click : PointerResponse::none;
}

std::string percentText(std::optional<double> share) {
    if (!share) {
        return "–";
    }
    // A share of 0.374 becomes 37.4, is rounded to 37 and shown as "37 %".
    return std::to_string(long(std::round(*share * 100))) + " %";
}

std::string rateText(std::optional<double> bytesPerSecond) {
    if (!bytesPerSecond) {
        return "–";
    }
    // Exactly 1048576 gives "1.0 M/s"; one byte less still rounds to "1024 K/s".
    if (*bytesPerSecond >= mebibyte) {
        return formatted("%.1f M/s", *bytesPerSecond / mebibyte);
    }
    return formatted("%.0f K/s", *bytesPerSecond / kibibyte);
}

std::vector<NetworkRow> networkRows(const std::deque<LoadSample>& history) {
    std::vector<NetworkRow> rows;
    if (history.empty()) {
        return rows;
    }
    const std::vector<NetworkSample>& networks = history.back().networks;
    for (const NetworkSample& network : networks) {
        // The count includes this network itself, so 2 is the first real clash of titles.
        const auto sameTitle = std::ranges::count(networks, network.title, &NetworkSample::title);
        const std::string name =
            sameTitle >= 2 ? network.title + " (" + network.name + ")" : network.title;
        for (Direction direction : {Direction::receive, Direction::send}) {
            NetworkRow row;
            row.label = name + (direction == Direction::receive ? " ↓" : " ↑");
            row.value = rateText(rateOf(network, direction));
            for (const LoadSample& sample : history) {
                const auto rate = rateOf(sample, network.name, direction);
                // An absent rate is stored too, which keeps every series as long as the history
                // and its entries aligned with the samples.
                row.series.push_back(rate);
                if (rate) {
                    // The scale starts at 1024 and only grows, so a quiet or empty series keeps
                    // that value.
                    row.scale = std::max(row.scale, *rate);
                }
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

} // namespace kelvane
