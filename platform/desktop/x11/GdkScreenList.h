// The monitors as GDK and XRandR report them, primary first.
#pragma once

#include "platform/desktop/ScreenList.h"

#include <gdk/gdk.h>

namespace desktop {

class GdkScreenList final : public ScreenList {
public:
    explicit GdkScreenList(GdkDisplay* display);
    ~GdkScreenList() override;
    GdkScreenList(const GdkScreenList&) = delete;
    GdkScreenList& operator=(const GdkScreenList&) = delete;

    std::vector<Screen> screens() const override;
    void setChangedHandler(std::function<void()> handler) override;

private:
    static void monitorsChanged(GdkScreen* screen, gpointer self);
    static gboolean deliverChange(gpointer self);

    GdkDisplay* display;
    std::function<void()> changed;
    gulong signalHandler = 0;
    guint pendingChange = 0;
};

// The height of the primary monitor, against which system and device y coordinates flip.
double referenceHeight(GdkDisplay* display);
// A frame in system coordinates as a GDK rectangle (top-left, y down) and back.
GdkRectangle deviceRectangle(GdkDisplay* display, const core::Rect& frame);

} // namespace desktop
