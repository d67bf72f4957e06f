/*
 * Checks the card's own logic without a window: the texts for percents and rates, the graph rows
 * made from a load history, the answers to pointer events and the length of the history. Pointer
 * events go straight into the card, and the returned PointerResponse tells what a window would
 * have to do next.
 */
#include "kelvane/desklets/DeskletCard.h"
#include "kelvane/shared/KelvaneLanguage.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

using desktop::PointerButton;
using desktop::PointerEvent;

PointerEvent at(double x, double y, PointerButton button = PointerButton::primary) {
    return PointerEvent{button, core::Point{x, y}};
}

// 0.125 is exact in binary and gives 12.5, so it shows the rounding rule: 13, where rounding half
// to even would give 12. A missing value becomes a dash, not 0 %.
TEST(DeskletCardTexts, PercentsRoundHalfAwayFromZero) {
    const std::pair<std::optional<double>, const char*> cases[] = {
        {std::nullopt, "–"}, {0.374, "37 %"}, {0.995, "100 %"}, {0.004, "0 %"}, {0.125, "13 %"}};
    for (const auto& [share, text] : cases) {
        EXPECT_EQ(percentText(share), text);
    }
}

// The unit is chosen before rounding: 1048575 is still below 1048576 and so reads 1024 K/s, not
// 1.0 M/s. 1536 / 1024 = 1.5 rounds to 2.
TEST(DeskletCardTexts, RatesInKilobytesBelowOneMebibyteASecond) {
    const std::pair<std::optional<double>, const char*> cases[] = {
        {std::nullopt, "–"},        {0, "0 K/s"},   {1048575, "1024 K/s"}, {1048576, "1.0 M/s"},
        {3.5 * 1048576, "3.5 M/s"}, {1536, "2 K/s"}};
    for (const auto& [rate, text] : cases) {
        EXPECT_EQ(rateText(rate), text);
    }
}

NetworkSample network(std::string name, std::string title, std::optional<double> receive) {
    return NetworkSample{std::move(name), std::move(title), receive, 0};
}

TEST(DeskletCardRows, TwoNetworksOfOneTitleAreToldApartByName) {
    KelvaneLanguage::set(Language::english);
    std::deque<LoadSample> history{
        LoadSample{0.1, 0.2, {network("wlan0", "Wi-Fi", 100)}},
        LoadSample{0.1, 0.2, {}},
        LoadSample{0.1, 0.2, {network("wlan0", "Wi-Fi", 4096), network("wlan1", "Wi-Fi", 10)}},
    };
    // Each network gives two rows, receiving before sending, so rows 0 and 1 belong to wlan0 and
    // rows 2 and 3 to wlan1.
    const auto rows = networkRows(history);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].label, "Wi-Fi (wlan0) ↓");
    EXPECT_EQ(rows[1].label, "Wi-Fi (wlan0) ↑");
    EXPECT_EQ(rows[2].label, "Wi-Fi (wlan1) ↓");
    EXPECT_EQ(rows[0].value, "4 K/s");
    // The sample without the network leaves a gap; the scale is the largest rate.
    EXPECT_EQ(rows[0].series, (std::vector<std::optional<double>>{100, std::nullopt, 4096}));
    EXPECT_EQ(rows[0].scale, 4096);
    // A network seen only in the newest sample sits at the right-hand end alone.
    EXPECT_EQ(rows[2].series, (std::vector<std::optional<double>>{std::nullopt, std::nullopt, 10}));
    // The largest rate here is only 10, yet the scale is 1024: a nearly idle network is not
    // stretched to the full height of its graph.
    EXPECT_EQ(rows[2].scale, 1024);

    // With wlan1 gone from the newest sample a single Wi-Fi title is left, so the label drops the
    // interface name.
    history.back().networks.pop_back();
    EXPECT_EQ(networkRows(history).at(0).label, "Wi-Fi ↓");
    EXPECT_TRUE(networkRows({}).empty());
}

// The distance is measured from the press: (2, 2) is about 2.8 points and still a click, (4, 0) is
// exactly 4 and starts a drag. Once the drag has begun, further moves and the release answer none,
// so one gesture never both drags and clicks.
TEST(DeskletCardPointer, TheAlarmCardClicksUnlessThePressMovesFourPoints) {
    DeskletCard card(DeskletKind::alarm);
    card.clickable = true;
    const core::Size bounds{300, 140};
    EXPECT_EQ(card.mouseDown(at(50, 50)), PointerResponse::none);
    EXPECT_EQ(card.mouseDragged(at(52, 52)), PointerResponse::none); // 2.8 points
    EXPECT_EQ(card.mouseUp(at(52, 52), bounds), PointerResponse::click);

    EXPECT_EQ(card.mouseDown(at(50, 50)), PointerResponse::none);
    EXPECT_EQ(card.mouseDragged(at(54, 50)), PointerResponse::startDrag);
    EXPECT_EQ(card.mouseDragged(at(80, 50)), PointerResponse::none);
    EXPECT_EQ(card.mouseUp(at(80, 50), bounds), PointerResponse::none);

    // Released outside the card: no click.
    card.mouseDown(at(50, 50));
    EXPECT_EQ(card.mouseUp(at(301, 50), bounds), PointerResponse::none);
}

// Without a click to wait for, the load card starts its drag on the press itself, and the release
// has nothing left to report.
TEST(DeskletCardPointer, OtherCardsDragOnEveryPressAndEveryCardHasAMenu) {
    DeskletCard card(DeskletKind::load);
    EXPECT_EQ(card.mouseDown(at(10, 10)), PointerResponse::startDrag);
    EXPECT_EQ(card.mouseUp(at(10, 10), {332, 184}), PointerResponse::none);
    EXPECT_EQ(card.mouseDown(at(10, 10, PointerButton::secondary)), PointerResponse::showMenu);
    EXPECT_EQ(card.mouseDown(at(10, 10, PointerButton::other)), PointerResponse::none);
}

// 61 samples run from 0.00 to 0.60. The last one pushes out the oldest, so the history begins at
// 0.01.
TEST(DeskletCardHistory, KeepsTheNewestSixtySamples) {
    DeskletCard card(DeskletKind::load);
    for (int index = 0; index < 61; ++index) {
        card.append(LoadSample{index / 100.0, std::nullopt, {}});
    }
    ASSERT_EQ(card.history().size(), 60u);
    EXPECT_EQ(card.history().front().cpu, 0.01);
}

} // namespace
} // namespace kelvane
