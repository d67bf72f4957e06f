// Overlay windows made with GTK on X11: ARGB, undecorated, UTILITY, keep-below, sticky,
// skipped by taskbar and pager, never focused, with an empty input shape once mapped.
#pragma once

#include "platform/desktop/OverlayWindow.h"
#include "platform/desktop/ScreenBlanking.h"

#include <gtk/gtk.h>

namespace desktop {

class GtkOverlayWindow final : public OverlayWindow {
public:
    GtkOverlayWindow(const Screen& screen, OverlayHandlers handlers, ScreenBlanking& blanking);
    ~GtkOverlayWindow() override;
    GtkOverlayWindow(const GtkOverlayWindow&) = delete;
    GtkOverlayWindow& operator=(const GtkOverlayWindow&) = delete;

    void setFrame(const core::Rect& screenFrame) override;
    core::Rect frame() const override { return screenFrame; }
    void orderFront() override;
    void orderOut() override;
    bool isVisible() const override { return wanted; }
    bool isShowing() const override;
    void setNeedsDisplay(const core::Rect& rect) override;
    void setNeedsDisplayWhole() override;

private:
    static void compositedChanged(GdkScreen* screen, gpointer self);
    static gboolean drawContent(GtkWidget* area, cairo_t* context, gpointer self);
    static gboolean mapped(GtkWidget* window, GdkEvent* event, gpointer self);
    static gboolean unmapped(GtkWidget* window, GdkEvent* event, gpointer self);
    void placeWindow();
    void updateMapping();

    void reportShowing() const;

    OverlayHandlers handlers;
    ScreenBlanking& blanking;
    ScreenBlanking::ListenerId blankingListener = 0;
    GtkWidget* window = nullptr;
    GtkWidget* area = nullptr;
    core::Rect screenFrame;
    bool wanted = false;
    bool isMapped = false;
};

class GtkWindowFactory final : public WindowFactory {
public:
    explicit GtkWindowFactory(GdkDisplay* display) : blanking(display) {}
    std::unique_ptr<OverlayWindow> makeOverlay(const Screen& screen,
                                               OverlayHandlers handlers) override;

private:
    ScreenBlanking blanking;
};

} // namespace desktop
