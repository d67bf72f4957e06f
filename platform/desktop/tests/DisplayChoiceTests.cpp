/*
 * Runs the choice between Wayland and X11 through a table of situations. Each row names the
 * backend or the refusal it must lead to, and its description is printed on failure. A separate
 * test checks the messages that go with the refusals.
 */
#include "platform/desktop/DisplayChoice.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using Choice = std::expected<DisplayBackend, DisplayRefusal>;

struct ChoiceCase {
    const char* what;
    DisplaySituation situation;
    Choice expected;
};

// A situation holds the backend asked for, if any, then what Wayland offers, then whether X11 can
// be reached. A request for "wayland" is never turned into X11: without a layer shell it is
// refused even though X11 is there, while the same offer with no request gives x11.
const ChoiceCase choiceCases[] = {
    {"a layer shell wins over XWayland",
     {{}, WaylandOffer::layerShell, true},
     DisplayBackend::wayland},
    {"a layer shell alone", {{}, WaylandOffer::layerShell, false}, DisplayBackend::wayland},
    {"Wayland without a layer shell goes through XWayland",
     {{}, WaylandOffer::noLayerShell, true},
     DisplayBackend::x11},
    {"a plain X session", {{}, WaylandOffer::noDisplay, true}, DisplayBackend::x11},
    {"another toolkit backend asked for is replaced",
     {"broadway", WaylandOffer::noLayerShell, true},
     DisplayBackend::x11},
    {"X11 asked for where both exist",
     {"x11", WaylandOffer::layerShell, true},
     DisplayBackend::x11},
    {"Wayland asked for and offered",
     {"wayland", WaylandOffer::layerShell, true},
     DisplayBackend::wayland},
    {"Wayland asked for without a layer shell",
     {"wayland", WaylandOffer::noLayerShell, true},
     std::unexpected(DisplayRefusal::noLayerShell)},
    {"Wayland asked for without a compositor",
     {"wayland", WaylandOffer::noDisplay, true},
     std::unexpected(DisplayRefusal::noDisplay)},
    {"no display at all",
     {{}, WaylandOffer::noDisplay, false},
     std::unexpected(DisplayRefusal::noDisplay)},
    {"Wayland without a layer shell and no XWayland",
     {{}, WaylandOffer::noLayerShell, false},
     std::unexpected(DisplayRefusal::noLayerShell)},
};

TEST(DisplayChoice, PicksTheBackendOrRefuses) {
    for (const ChoiceCase& choice : choiceCases) {
        EXPECT_EQ(chooseDisplayBackend(choice.situation), choice.expected) << choice.what;
    }
}

TEST(DisplayChoice, TheRefusalsNameWhatIsMissing) {
    // Only a fragment is compared, so the rest of the wording can change without breaking this
    // test.
    EXPECT_NE(refusalMessage(DisplayRefusal::noLayerShell).find("no layer shell"),
              std::string::npos);
    EXPECT_NE(refusalMessage(DisplayRefusal::noDisplay).find("no display"), std::string::npos);
}

} // namespace
} // namespace desktop
