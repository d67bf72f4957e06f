/*
 * Checks how a colon-separated list of desktop names is mapped to a family: GNOME still counts
 * after another name, but an entry must match whole, so GNOMEISH ends as plainX11, just as an
 * empty list does.
 */
#include "platform/desktop/pictures/DesktopPictureReader.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(DesktopFamily, FollowsTheCurrentDesktopList) {
    struct Case {
        std::string currentDesktop;
        DesktopFamily expected;
    };
    const Case cases[] = {
        {"GNOME", DesktopFamily::gnome},        {"ubuntu:GNOME", DesktopFamily::gnome},
        {"Budgie:GNOME", DesktopFamily::gnome}, {"XFCE", DesktopFamily::xfce},
        {"", DesktopFamily::plainX11},          {"openbox", DesktopFamily::plainX11},
        {"GNOMEISH", DesktopFamily::plainX11},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(desktopFamily(item.currentDesktop), item.expected) << item.currentDesktop;
    }
}

} // namespace
} // namespace desktop
