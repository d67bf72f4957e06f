// What one desklet card shows and how it answers the pointer: its options, facts, alarm text
// and load history (pushed in by the manager), and the press that may become a click or a
// window drag. The drawing is DeskletCardPainter's.
#pragma once

#include "kelvane/desklets/DeskletKind.h"
#include "kelvane/desklets/LoadSample.h"
#include "kelvane/desklets/SystemFacts.h"
#include "platform/desktop/DeskletWindow.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvane {

// What the window does with a pointer event.
enum class PointerResponse { none, startDrag, click, showMenu };

class DeskletCard {
public:
    static constexpr std::size_t historyLimit = 60;

    explicit DeskletCard(DeskletKind cardKind);

    DeskletKind kind() const { return cardKind; }

    double opacity = 0.4;
    bool showsClock = true;
    bool showsDate = true;
    bool showsSeconds = false;
    std::vector<Fact> facts;
    std::string alarmText;
    // Whether a click does something; without, every press drags the window.
    bool clickable = false;

    // Oldest first, at most historyLimit.
    const std::deque<LoadSample>& history() const { return samples; }
    void append(LoadSample sample);

    PointerResponse mouseDown(const desktop::PointerEvent& event);
    PointerResponse mouseDragged(const desktop::PointerEvent& event);
    PointerResponse mouseUp(const desktop::PointerEvent& event, core::Size bounds);

private:
    DeskletKind cardKind;
    std::deque<LoadSample> samples;
    // The pending press of a possible click.
    std::optional<desktop::PointerEvent> press;
};

// "–" for none, else the rounded percentage ("37 %").
std::string percentText(std::optional<double> share);
// "–", "%.0f K/s" below 1 MiB per second, "%.1f M/s" from there.
std::string rateText(std::optional<double> bytesPerSecond);

// One receive or send row of the load card.
struct NetworkRow {
    std::string label; // "Ethernet ↓", "WLAN (wlan1) ↑"
    std::string value;
    std::vector<std::optional<double>> series; // one entry per history sample
    double scale = 1024;
};

// The rows of the newest sample's networks, receive before send; a title that two networks
// share gets the interface name in brackets.
std::vector<NetworkRow> networkRows(const std::deque<LoadSample>& history);

} // namespace kelvane
