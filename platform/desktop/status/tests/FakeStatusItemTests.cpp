/*
 * Checks the fake status item with one nested entry that is chosen, then hidden and tried again.
 * The argument is what gets recorded, which shows that the handler receives the full entry.
 */
#include "platform/desktop/status/testing/FakeStatusItem.h"

#include <gtest/gtest.h>
#include <vector>

namespace desktop {
namespace {

TEST(FakeStatusItem, ChoosesOnlyShownEntriesAndReportsTheOpening) {
    std::vector<std::string> chosen;
    int openings = 0;
    FakeStatusItem item({[&](const core::MenuItem& entry) { chosen.push_back(entry.argument); },
                         [&] { ++openings; }});
    core::MenuItem desklet = core::commandItem("Load", "toggle:");
    desklet.argument = "load";
    item.setMenu({core::commandItem("Snow", "snowNow"), core::submenuItem("Desklets", {desklet})});

    EXPECT_TRUE(item.choose("toggle:"));
    EXPECT_EQ(chosen, std::vector<std::string>{"load"});
    item.setVisibility("toggle:", core::Visibility::hidden);
    EXPECT_FALSE(item.choose("toggle:"));
    EXPECT_FALSE(item.choose("missing"));
    // All three attempts opened the menu, including the two that found nothing.
    EXPECT_EQ(openings, 3);
    // Hiding an entry does not count as a new build.
    EXPECT_EQ(item.menuBuilds(), 1);
}

} // namespace
} // namespace desktop
