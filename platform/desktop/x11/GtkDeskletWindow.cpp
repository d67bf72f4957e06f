/*
 * Puts a desklet on the desktop as a GTK window around one drawing area, and passes drawing and
 * pointer events to the owner's handlers. The window's place can change from two sides:
 * placeWindow() notes the position it asks for, and configured() compares incoming positions with
 * that note to tell a foreign move from an echo. A drag starts from the stored button press and is
 * then run by the window manager. While it lasts, each new position restarts a timer, and
 * reportMove() gives the owner the resulting frame. GTK holds bare pointers to the object, so the
 * destructor cuts them before it destroys the widgets.
 */
#include "platform/desktop/x11/GtkDeskletWindow.h"

#include "platform/desktop/gtk/DesktopLayerWindow.h"
#include "platform/desktop/status/GtkMenuRenderer.h"
#include "platform/desktop/x11/GdkScreenList.h"

#include <cmath>

namespace desktop {
namespace {

// How long a dragged window must rest before its new frame is reported.
constexpr guint moveSettleMilliseconds = 250;

PointerButton pointerButton(guint button) {
    switch (button) {
    case GDK_BUTTON_PRIMARY:
        return PointerButton::primary;
    case GDK_BUTTON_SECONDARY:
        return PointerButton::secondary;
    default:
        return PointerButton::other;
    }
}

// The coordinates stay as GTK gives them, relative to the drawing area with y downward.
PointerEvent pointerEvent(guint button, double x, double y) {
    return PointerEvent{pointerButton(button), core::Point{x, y}};
}

// The menu lives on its own: its entries may close the window that showed it.
void destroyWhenIdle(GtkMenuShell* menu, gpointer) {
    // GTK sends "deactivate" before it activates the chosen entry, so destroying the menu at once
    // would lose the choice. The unref gives back the reference that showMenu() took, and with the
    // menu's end its activation is deleted too.
    g_idle_add(
        [](gpointer widget) {
            gtk_widget_destroy(GTK_WIDGET(widget));
            g_object_unref(widget);
            return G_SOURCE_REMOVE;
        },
        menu);
}

} // namespace

GtkDeskletWindow::GtkDeskletWindow(const core::Rect& frame, const std::string& title,
                                   DeskletWindowHandlers deskletHandlers)
    : handlers(std::move(deskletHandlers)), currentFrame(frame) {
    window = makeDesktopLayerWindow(title.c_str(), DesktopLayer::belowWindows);

    area = gtk_drawing_area_new();
    // Keeps GTK from painting a theme background, which would cover the transparent parts.
    gtk_widget_set_app_paintable(area, TRUE);
    // A drawing area gets no button events unless it asks. The motion mask covers movement with a
    // button held, so plain hovering does not reach pointerMoved().
    gtk_widget_add_events(area,
                          GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_BUTTON_MOTION_MASK);
    gtk_container_add(GTK_CONTAINER(window), area);
    gtk_widget_show(area);
    g_signal_connect(area, "draw", G_CALLBACK(drawContent), this);
    g_signal_connect(area, "button-press-event", G_CALLBACK(buttonPressed), this);
    g_signal_connect(area, "button-release-event", G_CALLBACK(buttonReleased), this);
    g_signal_connect(area, "motion-notify-event", G_CALLBACK(pointerMoved), this);
    g_signal_connect(window, "configure-event", G_CALLBACK(configured), this);
    // Placed before it is realized, so that the native window is created with the right position
    // and size.
    placeWindow();
    gtk_widget_realize(window);
}

GtkDeskletWindow::~GtkDeskletWindow() {
    // The timer would otherwise fire on a deleted object. The signals go next, while both widgets
    // still exist, because destroying the window takes the drawing area with it.
    g_clear_handle_id(&pendingMove, g_source_remove);
    g_signal_handlers_disconnect_by_data(window, this);
    g_signal_handlers_disconnect_by_data(area, this);
    if (lastPress) {
        gdk_event_free(lastPress);
    }
    gtk_widget_destroy(window);
    g_object_unref(window);
}

void GtkDeskletWindow::placeWindow() {
    const GdkRectangle device = deviceRectangle(gtk_widget_get_display(window), currentFrame);
    // Noted before the move is asked for, so that the configure event answering it is recognized
    // and not taken for a move by someone else.
    placed = GdkPoint{device.x, device.y};
    // The request on the area keeps GTK from making the window smaller than the frame. The default
    // size serves the first showing, the resize a window that is already up.
    gtk_widget_set_size_request(area, device.width, device.height);
    gtk_window_set_default_size(GTK_WINDOW(window), device.width, device.height);
    gtk_window_move(GTK_WINDOW(window), device.x, device.y);
    gtk_window_resize(GTK_WINDOW(window), device.width, device.height);
}

// The owner is not told of its own change, as "moved" is reported for drags. Should the window
// manager put the window elsewhere, configured() corrects the frame afterwards.
void GtkDeskletWindow::setFrame(const core::Rect& frame) {
    currentFrame = frame;
    placeWindow();
    setNeedsDisplay();
}

void GtkDeskletWindow::setTitle(const std::string& title) {
    gtk_window_set_title(GTK_WINDOW(window), title.c_str());
}

void GtkDeskletWindow::setAccessibility(AccessibleRole role, const std::string& label,
                                        const std::string& help) {
    AtkObject* accessible = gtk_widget_get_accessible(area);
    atk_object_set_role(accessible,
                        role == AccessibleRole::button ? ATK_ROLE_PUSH_BUTTON : ATK_ROLE_PANEL);
    atk_object_set_name(accessible, label.c_str());
    atk_object_set_description(accessible, help.c_str());
}

void GtkDeskletWindow::orderFront() {
    gtk_widget_show(window);
}

// Hides the window but keeps it, so orderFront() can bring it back; the destructor is what
// destroys it.
void GtkDeskletWindow::close() {
    gtk_widget_hide(window);
}

void GtkDeskletWindow::setNeedsDisplay() {
    gtk_widget_queue_draw(area);
}

// The event passed in goes unused: the window manager needs root coordinates and a timestamp,
// which the stored GDK press has. Without a press there is nothing to start from, and the call
// does nothing.
void GtkDeskletWindow::beginDrag(const PointerEvent&) {
    if (!lastPress) {
        return;
    }
    const GdkEventButton& press = lastPress->button;
    // From here on the window manager holds the pointer, and the release may not reach
    // buttonReleased(). That is why reportMove() asks the server for the button's state.
    dragging = true;
    gtk_window_begin_move_drag(GTK_WINDOW(window), int(press.button), int(press.x_root),
                               int(press.y_root), press.time);
}

void GtkDeskletWindow::showMenu(const core::Menu& menu) {
    // The activation is owned by the menu, which may outlive this window.
    auto* activation = new MenuActivation(handlers.menuChosen);
    // The menu's entries refer to the activation, so it is tied to the menu as object data and
    // deleted with it.
    GtkWidget* gtkMenu = renderGtkMenu(menu, *activation);
    g_object_ref_sink(gtkMenu);
    g_object_set_data_full(G_OBJECT(gtkMenu), "kelvane-activation", activation,
                           [](gpointer data) { delete static_cast<MenuActivation*>(data); });
    g_signal_connect(gtkMenu, "deactivate", G_CALLBACK(destroyWhenIdle), nullptr);
    // The press tells GTK where the pointer was and which button opened the menu. Where it is
    // null, GTK takes the event being handled.
    gtk_menu_popup_at_pointer(GTK_MENU(gtkMenu), lastPress);
}

gboolean GtkDeskletWindow::drawContent(GtkWidget* widget, cairo_t* context, gpointer self) {
    auto* desklet = static_cast<GtkDeskletWindow*>(self);
    cairo_save(context);
    // The source operator replaces what is there with full transparency. The default one would
    // blend an alpha of 0 over it and change nothing. The restore gives the handler a context with
    // the usual operator.
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(context, 0, 0, 0, 0);
    cairo_paint(context);
    cairo_restore(context);
    if (desklet->handlers.draw) {
        desklet->handlers.draw(context, gtk_widget_get_scale_factor(widget));
    }
    return TRUE;
}

gboolean GtkDeskletWindow::buttonPressed(GtkWidget*, GdkEventButton* event, gpointer self) {
    auto* desklet = static_cast<GtkDeskletWindow*>(self);
    if (event->type != GDK_BUTTON_PRESS) {
        return TRUE; // the extra events of a double click
    }
    if (desklet->lastPress) {
        gdk_event_free(desklet->lastPress);
    }
    // GTK frees the event after the signal, hence the copy. It is stored before the handler is
    // called, because the handler may start a drag or open a menu from it.
    desklet->lastPress = gdk_event_copy(reinterpret_cast<GdkEvent*>(event));
    if (desklet->handlers.pressed) {
        desklet->handlers.pressed(pointerEvent(event->button, event->x, event->y));
    }
    return TRUE;
}

// The stored press is kept, so a menu opened on release still has its event.
gboolean GtkDeskletWindow::buttonReleased(GtkWidget*, GdkEventButton* event, gpointer self) {
    auto* desklet = static_cast<GtkDeskletWindow*>(self);
    if (desklet->handlers.released) {
        desklet->handlers.released(pointerEvent(event->button, event->x, event->y));
    }
    return TRUE;
}

gboolean GtkDeskletWindow::pointerMoved(GtkWidget*, GdkEventMotion* event, gpointer self) {
    auto* desklet = static_cast<GtkDeskletWindow*>(self);
    if (desklet->handlers.dragged) {
        // A motion event names no single button, so the primary one is reported.
        desklet->handlers.dragged(pointerEvent(GDK_BUTTON_PRIMARY, event->x, event->y));
    }
    return FALSE;
}

gboolean GtkDeskletWindow::configured(GtkWidget*, GdkEventConfigure* event, gpointer self) {
    auto* desklet = static_cast<GtkDeskletWindow*>(self);
    // An echo of our own placement or a repeat of a known position. FALSE lets GTK's own configure
    // handling run as well, here and at the end.
    if (event->x == desklet->placed.x && event->y == desklet->placed.y) {
        return FALSE;
    }
    desklet->placed = GdkPoint{event->x, event->y};
    const double flipHeight = referenceHeight(gtk_widget_get_display(desklet->window));
    // The position is taken over and the size kept, since the size is the owner's to set through
    // setFrame().
    desklet->currentFrame =
        core::flippedRect(core::Rect(event->x, event->y, desklet->currentFrame.width(),
                                     desklet->currentFrame.height()),
                          flipHeight);
    // Only the user's drags count as moves: a window manager that shoves the window onto a
    // remaining monitor must not overwrite the place the user chose.
    if (desklet->dragging) {
        // Each move starts the wait again: with moves at 0, 100 and 200 ms the report comes at
        // about 450 ms.
        g_clear_handle_id(&desklet->pendingMove, g_source_remove);
        desklet->pendingMove = g_timeout_add(moveSettleMilliseconds, reportMove, desklet);
    }
    return FALSE;
}

// Asks for the pointer's state through the root window, so the answer does not depend on where the
// pointer is or who receives its events.
bool GtkDeskletWindow::buttonHeld() const {
    GdkDisplay* display = gtk_widget_get_display(window);
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    GdkModifierType state{};
    gdk_window_get_device_position(gdk_screen_get_root_window(gtk_widget_get_screen(window)),
                                   pointer, nullptr, nullptr, &state);
    return (state & (GDK_BUTTON1_MASK | GDK_BUTTON2_MASK | GDK_BUTTON3_MASK)) != 0;
}

gboolean GtkDeskletWindow::reportMove(gpointer self) {
    auto* desklet = static_cast<GtkDeskletWindow*>(self);
    // The source ends with this call, so its id must not be left for a later removal. If the
    // button is still held, the frame is reported all the same and further moves start the timer
    // again.
    desklet->pendingMove = 0;
    // A pause in the middle of a drag is not its end.
    desklet->dragging = desklet->buttonHeld();
    if (desklet->handlers.moved) {
        desklet->handlers.moved(desklet->currentFrame);
    }
    return G_SOURCE_REMOVE;
}

std::unique_ptr<DeskletWindow>
GtkDeskletWindowFactory::makeDeskletWindow(const core::Rect& frame, const std::string& title,
                                           DeskletWindowHandlers handlers) {
    return std::make_unique<GtkDeskletWindow>(frame, title, std::move(handlers));
}

} // namespace desktop
