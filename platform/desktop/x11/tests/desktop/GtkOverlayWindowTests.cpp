// Runs inside the virtual desktop: what an overlay paints is what the composited screen
// shows, frame after frame, over the desktop's background colour 35506e.
#include "platform/core/Process.h"
#include "platform/desktop/gtk/GtkOverlayWindow.h"
#include "platform/desktop/testing/FakeScreenList.h"
#include "platform/desktop/tests/desktop/DesktopTestSupport.h"
#include "platform/desktop/x11/SharedFramePainter.h"
#include "platform/desktop/x11/X11OverlaySurface.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace desktop {
namespace {

constexpr const char* background = "53 80 110";
constexpr const char* red = "255 0 0";

// The composited screen's colour at a point, as "r g b".
std::string screenPixel(int x, int y) {
    const char* tools = std::getenv("KELVANE_TOOLS_DIR");
    const auto result = core::runProcess({std::string(tools ? tools : ".") + "/kelvane-screenshot",
                                          "--pixel", std::to_string(x), std::to_string(y)});
    if (!result || !result->succeeded()) {
        return "no screenshot";
    }
    std::string pixel = result->standardOutput;
    while (!pixel.empty() && pixel.back() == '\n') {
        pixel.pop_back();
    }
    return pixel;
}

bool screenShows(int x, int y, const std::string& colour) {
    return testing::runMainLoopUntil([&] { return screenPixel(x, y) == colour; });
}

class GtkOverlayWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::initialiseGtk(); }

    void SetUp() override {
        OverlayHandlers handlers;
        // Like the scene's drawing: clears what it repaints, then paints one red square.
        handlers.draw = [this](cairo_t* context, const core::Rect&, double) {
            cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_rgba(context, 0, 0, 0, 0);
            cairo_paint(context);
            cairo_set_source_rgb(context, 1, 0, 0);
            cairo_rectangle(context, squareLeft, 100, 40, 40);
            cairo_fill(context);
            ++draws;
        };
        const Screen screen = testing::makeScreen("DUMMY0", core::Rect(0, 0, 1920, 1080));
        overlay = makeOverlay(screen, std::move(handlers));
        overlay->orderFront();
        ASSERT_TRUE(testing::runMainLoopUntil([&] { return overlay->isShowing() && draws > 0; }));
    }

    void TearDown() override { overlay.reset(); }

    virtual std::unique_ptr<OverlayWindow> makeOverlay(const Screen& screen,
                                                       OverlayHandlers handlers) {
        return factory.makeOverlay(screen, std::move(handlers));
    }

    GtkWindowFactory factory{std::make_unique<X11OverlaySurface>(gdk_display_get_default()),
                             SharedFramePainter::makeFor};
    std::unique_ptr<OverlayWindow> overlay;
    double squareLeft = 100;
    int draws = 0;
};

TEST_F(GtkOverlayWindowTest, TheScreenShowsWhatWasPaintedAndTheDesktopElsewhere) {
    EXPECT_TRUE(screenShows(120, 120, red)) << screenPixel(120, 120);
    EXPECT_EQ(screenPixel(300, 300), background);
}

TEST_F(GtkOverlayWindowTest, ANewFrameLeavesNothingOfTheLastBehind) {
    ASSERT_TRUE(screenShows(120, 120, red));
    for (const double left : {400.0, 700.0}) {
        squareLeft = left;
        overlay->setNeedsDisplayWhole();
        const int x = int(left) + 20;
        EXPECT_TRUE(screenShows(x, 120, red))
            << "square at " << left << ": " << screenPixel(x, 120);
        EXPECT_EQ(screenPixel(120, 120), background) << "square at " << left;
    }
}

TEST_F(GtkOverlayWindowTest, APartRepaintKeepsTheRestOfTheWindow) {
    ASSERT_TRUE(screenShows(120, 120, red));
    squareLeft = 400;
    // Only a band around the new square, in y-up points, is repainted, at once, as after a
    // step of the animation, not at the next turn of the loop.
    const core::Rect band(380, 1080 - 160, 80, 80);
    const int drawsBefore = draws;
    overlay->display(std::span(&band, 1));
    EXPECT_EQ(draws, drawsBefore + 1);
    EXPECT_TRUE(screenShows(420, 120, red)) << screenPixel(420, 120);
    EXPECT_EQ(screenPixel(120, 120), red);
}

// A desktop-icons window that another program maps later lands on top of the desktop layer,
// over the overlay; the overlay is lifted back above it.
TEST_F(GtkOverlayWindowTest, StaysAboveADesktopWindowMappedLater) {
    ASSERT_TRUE(screenShows(120, 120, red));
    GtkWidget* icons = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_type_hint(GTK_WINDOW(icons), GDK_WINDOW_TYPE_HINT_DESKTOP);
    gtk_window_set_decorated(GTK_WINDOW(icons), FALSE);
    gtk_window_set_default_size(GTK_WINDOW(icons), 600, 600);
    gtk_window_move(GTK_WINDOW(icons), 0, 0);
    gtk_widget_show(icons);
    EXPECT_TRUE(testing::runMainLoopUntil([] { return screenPixel(300, 300) != background; }))
        << "the desktop window never showed";
    EXPECT_TRUE(screenShows(120, 120, red)) << screenPixel(120, 120);
    gtk_widget_destroy(icons);
}

// Without a painter of its own, the overlay paints through GTK's buffers.
class GtkBufferOverlayWindowTest : public GtkOverlayWindowTest {
protected:
    std::unique_ptr<OverlayWindow> makeOverlay(const Screen& screen,
                                               OverlayHandlers handlers) override {
        const auto noPainter = [](GtkWidget*, GtkWidget*, OverlayPaint) {
            return std::unique_ptr<OverlayPainter>();
        };
        return std::make_unique<GtkOverlayWindow>(screen, std::move(handlers), surface, noPainter);
    }

    X11OverlaySurface surface{gdk_display_get_default()};
};

TEST_F(GtkBufferOverlayWindowTest, TheScreenShowsEachNewFrame) {
    EXPECT_TRUE(screenShows(120, 120, red)) << screenPixel(120, 120);
    squareLeft = 400;
    overlay->setNeedsDisplayWhole();
    EXPECT_TRUE(screenShows(420, 120, red)) << screenPixel(420, 120);
    EXPECT_EQ(screenPixel(120, 120), background);
}

} // namespace
} // namespace desktop
