// Runs inside the virtual desktop: a shared frame is never painted into while the server may
// still be reading the last frame put, and painting waits for nothing once the server has said
// that it is done.
#include "platform/desktop/x11/SharedFrame.h"

#include <gtest/gtest.h>
// After gtest: Xlib's macros (None, Bool) clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

namespace desktop {
namespace {

constexpr int side = 64;

class SharedFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(display, nullptr);
        XVisualInfo visual;
        ASSERT_TRUE(XMatchVisualInfo(display, DefaultScreen(display), 32, TrueColor, &visual));
        XSetWindowAttributes attributes{};
        attributes.colormap =
            XCreateColormap(display, DefaultRootWindow(display), visual.visual, AllocNone);
        window = XCreateWindow(display, DefaultRootWindow(display), 0, 0, side, side, 0, 32,
                               InputOutput, visual.visual, CWColormap | CWBorderPixel, &attributes);
        colormap = attributes.colormap;
        frame = std::make_unique<SharedFrame>(display, window, side, side);
        ASSERT_TRUE(frame->isReady());
    }

    void TearDown() override {
        frame.reset();
        XDestroyWindow(display, window);
        XFreeColormap(display, colormap);
        XCloseDisplay(display);
    }

    // Puts two areas; returns the request number of the last copy.
    unsigned long putTwoAreas() {
        const core::PixelRect areas[] = {{0, 0, 32, 32}, {32, 32, 32, 32}};
        frame->put(areas);
        return NextRequest(display) - 1;
    }

    Display* display = XOpenDisplay(nullptr);
    Window window = 0;
    Colormap colormap = 0;
    std::unique_ptr<SharedFrame> frame;
};

TEST_F(SharedFrameTest, PaintingWaitsWhileTheServerMayStillReadTheLastFrame) {
    const unsigned long lastPut = putTwoAreas();
    ASSERT_LT(LastKnownRequestProcessed(display), lastPut) << "nothing read back yet";
    ASSERT_NE(frame->imageToPaint(), nullptr);
    EXPECT_GE(LastKnownRequestProcessed(display), lastPut);
}

TEST_F(SharedFrameTest, TheServerSaysWhenItIsDoneAndPaintingThenSendsNothing) {
    putTwoAreas();
    XSync(display, False);
    XEvent event;
    EXPECT_TRUE(XCheckTypedEvent(display, XShmGetEventBase(display) + ShmCompletion, &event));
    EXPECT_FALSE(XCheckTypedEvent(display, XShmGetEventBase(display) + ShmCompletion, &event))
        << "one completion event per frame";
    const unsigned long nextRequest = NextRequest(display);
    ASSERT_NE(frame->imageToPaint(), nullptr);
    EXPECT_EQ(NextRequest(display), nextRequest);
}

} // namespace
} // namespace desktop
