/*
 * Looks up menu items by action. Two nested items share the action toggle, and the first must win,
 * although a later item stands at the top level.
 */
#include "platform/core/MenuModel.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(MenuModel, FindsItemsDepthFirstAndNeverMatchesAnEmptyAction) {
    Menu nested{commandItem("Inner", "toggle"), commandItem("Second", "toggle")};
    const Menu menu{separatorItem(), submenuItem("Outer", nested), commandItem("Last", "quit")};

    const MenuItem* toggle = findMenuItem(menu, "toggle");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->title, "Inner");
    ASSERT_NE(findMenuItem(menu, "quit"), nullptr);
    EXPECT_EQ(findMenuItem(menu, "quit")->title, "Last");
    // The separator is built without an action, so an empty one might match it.
    EXPECT_EQ(findMenuItem(menu, ""), nullptr);
    EXPECT_EQ(findMenuItem(menu, "missing"), nullptr);
}

} // namespace
} // namespace core
