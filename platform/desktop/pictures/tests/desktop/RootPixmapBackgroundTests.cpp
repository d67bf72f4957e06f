// Runs inside the virtual desktop (DUMMY0 1920×1080, DUMMY1 1280×1024 to its right): the
// root pixmap Kelvane publishes, read back pixel by pixel.
#include "platform/core/tests/TemporaryFolder.h"
#include "platform/desktop/pictures/RootPixmapBackground.h"
#include "platform/desktop/tests/desktop/DesktopTestSupport.h"
#include "platform/desktop/x11/GdkScreenList.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <array>
#include <cairo.h>
#include <fstream>
#include <gdk/gdkx.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace desktop {
namespace {

using Colour = std::array<int, 3>;

// Each test gets a new folder and so an empty record, but the root pixmap belongs to the display
// and carries over from one test to the next. Tests therefore compare with pixels read at their
// own start instead of assuming a colour.
class RootPixmapBackgroundTest : public ::testing::Test {
protected:
    // Runs before the first fixture object is built, which matters because the background member
    // already asks for the default display in its initialiser.
    static void SetUpTestSuite() { testing::initialiseGtk(); }

    void SetUp() override {
        const auto screens = GdkScreenList(gdk_display_get_default()).screens();
        // A fatal check, so that the indexing below and the test body do not run with fewer
        // monitors.
        ASSERT_EQ(screens.size(), 2u);
        left = screens[0];
        right = screens[1];
    }

    // A solid green picture of 4:3.
    std::filesystem::path greenPicture() const {
        const auto file = folder / "green.png";
        // Fitted on the 1280x1024 monitor, 400x300 grows by 3.2 to 1280x960, which leaves bars of
        // 32 pixels above and below.
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 300);
        cairo_t* context = cairo_create(surface);
        cairo_set_source_rgb(context, 0, 1, 0);
        cairo_paint(context);
        cairo_destroy(context);
        cairo_surface_write_to_png(surface, file.c_str());
        cairo_surface_destroy(surface);
        return file;
    }

    // Reads the pixmap named by the root window's property and not the screen, so windows lying
    // over the desktop do not matter. The point must lie inside the pixmap, or XGetImage fails.
    static Colour rootPixel(int x, int y) {
        Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
        const Window root = DefaultRootWindow(display);
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display, root, XInternAtom(display, "_XROOTPMAP_ID", False), 0, 1, False,
                           XA_PIXMAP, &type, &format, &count, &remaining, &data);
        // Without the property there is no pixmap; -1 cannot occur in a real pixel, so the result
        // never matches a painted colour.
        if (!data) {
            return {-1, -1, -1};
        }
        // Xlib returns 32-bit property items as longs, which are eight bytes wide on 64-bit
        // systems, so the data is read as a Pixmap and not as a 32-bit integer.
        const Pixmap pixmap = *reinterpret_cast<Pixmap*>(data);
        XFree(data);
        XImage* image = XGetImage(display, pixmap, x, y, 1, 1, AllPlanes, ZPixmap);
        const unsigned long value = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        // Assumes a visual with red, green and blue in eight bits each, red highest.
        return {int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff)};
    }

    // Must precede the background, whose record path is built from it.
    core::testing::TemporaryFolder folder;
    RootPixmapBackground background{gdk_display_get_default(),
                                    DesktopPictureRecord(folder / "pictures.json")};
    Screen left;
    Screen right;
};

TEST_F(RootPixmapBackgroundTest, PaintsOneMonitorAsItsOptionsSayAndKeepsTheOther) {
    const Colour leftBefore = rootPixel(960, 540);
    const DesktopPictureOptions fittedOnRed{ImageScaling::proportionallyUpOrDown, false,
                                            FillColour{1, 0, 0, 1}};
    const auto picture = greenPicture();
    ASSERT_TRUE(background.setPicture(right, picture, fittedOnRed));

    // x = 2560 is the middle of the right monitor (1920 + 640). Row 10 lies in the red bar of rows
    // 0 to 31, row 500 in the green picture.
    EXPECT_EQ(rootPixel(2560, 10), (Colour{255, 0, 0})) << "the bar above the 4:3 picture";
    EXPECT_EQ(rootPixel(2560, 500), (Colour{0, 255, 0}));
    EXPECT_EQ(rootPixel(960, 540), leftBefore) << "the other monitor keeps its background";
    EXPECT_EQ(background.currentSetting(right), (DesktopPictureSetting{picture, fittedOnRed}));

    // Without options the recorded ones stay; a stretched picture leaves no bar.
    ASSERT_TRUE(background.setPicture(right, picture, {}));
    EXPECT_EQ(rootPixel(2560, 10), (Colour{255, 0, 0}));
    ASSERT_TRUE(background.setPicture(right, picture, {ImageScaling::axesIndependently, {}, {}}));
    // Stretched to 1280x1024 the picture also covers row 10, so the red fill no longer shows
    // there.
    EXPECT_EQ(rootPixel(2560, 10), (Colour{0, 255, 0}));
}

TEST_F(RootPixmapBackgroundTest, AFullDiskKeepsNoCutOffBackgroundToBeGivenBack) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to mount a small file system";
    }
    // A file system of 64 KiB, filled up, in a mount namespace of this process alone.
    const std::filesystem::path full = folder / "full";
    std::filesystem::create_directories(full);
    ASSERT_EQ(unshare(CLONE_NEWNS), 0);
    // Mounts are often shared between namespaces; making them private keeps the small file system
    // from appearing outside this process.
    ASSERT_EQ(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
    ASSERT_EQ(mount("tmpfs", full.c_str(), "tmpfs", 0, "size=64k"), 0);
    {
        std::ofstream filler(full / "filler");
        const std::string block(4096, 'x');
        // Writes until the stream fails; 64 KiB holds no more than sixteen of these blocks, so the
        // loop ends quickly.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }
    // Same display, but the record and any saved background would go to the full file system.
    RootPixmapBackground onFullDisk{gdk_display_get_default(),
                                    DesktopPictureRecord(full / "pictures.json")};
    EXPECT_FALSE(onFullDisk.currentSetting(left).has_value());
    // A partly written PNG must not remain, since it could later be taken for the background to
    // restore.
    EXPECT_FALSE(std::filesystem::exists(full / "previous-background-DUMMY0.png"));
    // Detached before the temporary folder is removed, even if something still holds the mount
    // busy.
    umount2(full.c_str(), MNT_DETACH);
}

TEST_F(RootPixmapBackgroundTest, APaintedBackgroundWithoutRecordIsSavedToBeGivenBack) {
    const Colour shown = rootPixel(100, 100);
    const auto kept = background.currentSetting(left);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->picture, folder / "previous-background-DUMMY0.png");
    // Unscaled, because the saved image already has the monitor's exact size and must go back
    // pixel for pixel.
    EXPECT_EQ(kept->options.scaling, ImageScaling::none);
    cairo_surface_t* saved = cairo_image_surface_create_from_png(kept->picture.c_str());
    // Only the left monitor's part is saved, not the whole root, which is 3200 pixels wide.
    EXPECT_EQ(cairo_image_surface_get_width(saved), 1920);
    EXPECT_EQ(cairo_image_surface_get_height(saved), 1080);
    cairo_surface_destroy(saved);

    ASSERT_TRUE(background.setPicture(left, greenPicture(), {}));
    // Makes sure the green picture really replaced the pixel; otherwise the restored colour below
    // would prove nothing.
    ASSERT_NE(rootPixel(100, 100), shown);
    ASSERT_TRUE(background.setPicture(left, kept->picture, kept->options));
    EXPECT_EQ(rootPixel(100, 100), shown);
}

// The picture has to be loaded before anything is painted or recorded, so a missing file leaves
// both the pixmap and the record untouched.
TEST_F(RootPixmapBackgroundTest, AnUnreadablePictureChangesNothing) {
    const Colour shown = rootPixel(2560, 500);
    EXPECT_FALSE(background.setPicture(right, folder / "missing.png", {}));
    EXPECT_EQ(rootPixel(2560, 500), shown);
    EXPECT_FALSE(std::filesystem::exists(folder / "pictures.json"));
}

} // namespace
} // namespace desktop
