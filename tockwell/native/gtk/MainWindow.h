// The window labelled "main": a transparent, frameless, fixed-size GTK window around the
// page's web view, with the window operations that the control commands and the page use.
#pragma once

#include "tockwell/native/CommandServices.h"
#include "tockwell/native/ShellApplication.h"

#include <gtk/gtk.h>
#include <optional>
#include <webkit2/webkit2.h>

namespace tockwell {

inline constexpr core::Size mainWindowSize{700, 650};

class MainWindow final : public ShellWindow {
public:
    // The window belongs to the application and ends it when closed; webView is the page.
    MainWindow(GtkApplication* application, WebKitWebView* webView);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    GtkWindow* window() const { return gtkWindow; }
    WebKitWebView* webView() const { return view; }
    // False once the window has been destroyed.
    bool exists() const { return gtkWindow != nullptr; }

    // Hidden, minimized windows count as not visible.
    Visibility visibility() const override;
    void hide() override;
    void restoreIfMinimized() override;
    void show() override;
    void focus() override;

    void setActivationPolicy(ActivationPolicy policy);
    void minimize();
    void toggleMaximized();
    void close();
    void startDragging();
    std::optional<MonitorArea> currentMonitor() const;
    core::Size innerSize() const;
    void resize(core::Size logicalSize);

private:
    struct PointerPress {
        guint button = 0;
        double rootX = 0;
        double rootY = 0;
        guint32 time = 0;
    };

    static gboolean onPointerPress(GtkWidget* widget, GdkEventButton* event, gpointer self);
    static void onDestroy(GtkWidget* widget, gpointer self);
    bool buttonStillDown(guint button) const;

    GtkWindow* gtkWindow = nullptr;
    WebKitWebView* view = nullptr;
    std::optional<PointerPress> lastPress;
    // Where the window was when hidden, so that showing it again puts it back there.
    std::optional<std::pair<int, int>> hiddenPosition;
};

} // namespace tockwell
