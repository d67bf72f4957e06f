// Desklet windows made with GTK on X11: ARGB, undecorated, UTILITY, keep-below, sticky,
// skipped by taskbar and pager, never focused; moves by the window manager's own drag.
#pragma once

#include "platform/desktop/DeskletWindow.h"

#include <gtk/gtk.h>

namespace desktop {

class GtkDeskletWindow final : public DeskletWindow {
public:
    GtkDeskletWindow(const core::Rect& frame, const std::string& title,
                     DeskletWindowHandlers handlers);
    ~GtkDeskletWindow() override;
    GtkDeskletWindow(const GtkDeskletWindow&) = delete;
    GtkDeskletWindow& operator=(const GtkDeskletWindow&) = delete;

    void setFrame(const core::Rect& frame) override;
    core::Rect frame() const override { return currentFrame; }
    void setTitle(const std::string& title) override;
    void setAccessibility(AccessibleRole role, const std::string& label,
                          const std::string& help) override;
    void orderFront() override;
    void close() override;
    void setNeedsDisplay() override;
    void beginDrag(const PointerEvent& press) override;
    void showMenu(const core::Menu& menu) override;

private:
    static gboolean drawContent(GtkWidget* area, cairo_t* context, gpointer self);
    static gboolean buttonPressed(GtkWidget* area, GdkEventButton* event, gpointer self);
    static gboolean buttonReleased(GtkWidget* area, GdkEventButton* event, gpointer self);
    static gboolean pointerMoved(GtkWidget* area, GdkEventMotion* event, gpointer self);
    static gboolean configured(GtkWidget* window, GdkEventConfigure* event, gpointer self);
    static gboolean reportMove(gpointer self);
    void placeWindow();
    bool buttonHeld() const;

    DeskletWindowHandlers handlers;
    GtkWidget* window = nullptr;
    GtkWidget* area = nullptr;
    core::Rect currentFrame;
    // Where this program last put the window, top-left in root pixels.
    GdkPoint placed{};
    // The press that a drag or a menu starts from.
    GdkEvent* lastPress = nullptr;
    // A drag reports a burst of moves; the owner hears of the last one.
    guint pendingMove = 0;
    // From beginDrag until the pointer's button is up again.
    bool dragging = false;
};

class GtkDeskletWindowFactory final : public DeskletWindowFactory {
public:
    std::unique_ptr<DeskletWindow> makeDeskletWindow(const core::Rect& frame,
                                                     const std::string& title,
                                                     DeskletWindowHandlers handlers) override;
};

} // namespace desktop
