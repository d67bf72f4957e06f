/*
 * Turns a form description into a live GTK window and carries the user's changes back as events.
 * The constructor makes a widget for each control, puts it into a GtkFixed and wires its signals,
 * and only then shows and measures them, because placement depends on the real font and theme
 * sizes. User input runs from a GTK signal through a Binding to report, which fills in the event;
 * a pulldown calls the handler straight from its menu activation. The setters find widgets by
 * identifier, and those that change text or a check mark raise the updating flag meanwhile.
 */
#include "platform/desktop/form/GtkFormWindow.h"

#include "platform/core/FormLayout.h"
#include "platform/core/Log.h"
#include "platform/desktop/status/GtkMenuRenderer.h"

#include <algorithm>

namespace desktop {

// The user data of a control's signals, so its address must not change: the window holds each one
// behind a unique_ptr, and a growing vector moves only the pointers.
struct GtkFormWindow::Binding {
    GtkFormWindow* owner = nullptr;
    core::FormControlKind kind = core::FormControlKind::label;
    std::string action;
    std::string identifier;
    MenuActivation activation; // pulldowns: reports the chosen menu item
};

namespace {

// A text is shrunk in these steps, down to this share of its font size, before it is cut
// short (which only a form whose frames are far too narrow for its texts comes to).
constexpr double fontScaleStep = 0.02;
constexpr double smallestFontScale = 0.7;

// The label that shows a control's text: the control itself or its button's child.
GtkLabel* textLabel(GtkWidget* widget) {
    if (GTK_IS_LABEL(widget)) {
        return GTK_LABEL(widget);
    }
    // Buttons, check buttons and menu buttons are bins around a label. A combo box is a bin too,
    // but its child is no label, so it gives null, as sliders and entries do.
    if (GTK_IS_BIN(widget)) {
        if (GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget)); GTK_IS_LABEL(child)) {
            return GTK_LABEL(child);
        }
    }
    return nullptr;
}

// Replaces the label's whole attribute list, so size and weight have to be set together on each
// call. A font size of 13 at scale 0.9 becomes int(13 * 0.9 * 1024) = 11980 Pango units; without a
// font size the theme's own is scaled, or left alone at scale 1.
void applyFont(GtkLabel* label, const core::FormControl& control, double scale) {
    PangoAttrList* attributes = pango_attr_list_new();
    // Form points are the window's pixels at scale 1, so the size is absolute.
    if (control.fontSize > 0) {
        pango_attr_list_insert(
            attributes, pango_attr_size_new_absolute(int(control.fontSize * scale * PANGO_SCALE)));
    } else if (scale < 1) {
        pango_attr_list_insert(attributes, pango_attr_scale_new(scale));
    }
    if (control.semibold) {
        pango_attr_list_insert(attributes, pango_attr_weight_new(PANGO_WEIGHT_SEMIBOLD));
    }
    gtk_label_set_attributes(label, attributes);
    // The label keeps its own reference and the list owns the attributes put into it, so this is
    // the only release needed.
    pango_attr_list_unref(attributes);
}

// The size request made in the constructor puts a floor under this result: a text that fits
// measures exactly its frame's width, and only a larger value means that it overflows.
int naturalWidth(GtkWidget* widget) {
    int minimum = 0;
    int natural = 0;
    gtk_widget_get_preferred_width(widget, &minimum, &natural);
    return natural;
}

// Keeps the control within its frame's width: a text that truncates is cut short and shown
// whole as the tooltip; any other text is shown whole in the largest font that fits.
void fitText(GtkWidget* widget, const core::FormControl& control) {
    GtkLabel* label = textLabel(widget);
    if (!label) {
        return;
    }
    if (control.truncatesAtTail) {
        // The label returns the full text even while it shows an ellipsis. An empty text removes
        // the tooltip.
        const char* text = gtk_label_get_text(label);
        gtk_widget_set_tooltip_text(widget, *text ? text : nullptr);
        return;
    }
    double scale = 1;
    applyFont(label, control, scale);
    // Each step needs a fresh measurement, as text width does not shrink exactly in proportion to
    // the font. From 1 down to 0.7 there are about fifteen steps, so a 13-pixel font ends near 9
    // pixels.
    while (naturalWidth(widget) > control.frame.width && scale > smallestFontScale) {
        scale -= fontScaleStep;
        applyFont(label, control, scale);
    }
    if (naturalWidth(widget) > control.frame.width) {
        core::logWarning("The text \"" + std::string(gtk_label_get_text(label)) +
                         "\" does not fit its frame of " + std::to_string(control.frame.width) +
                         " points.");
        // An ellipsis alone would leave the natural width at that of the full text; the limit of
        // one character brings it down, so that the size request decides the width.
        gtk_label_set_ellipsize(label, PANGO_ELLIPSIZE_END);
        gtk_label_set_max_width_chars(label, 1);
    }
}

void nameForAssistiveTechnologies(GtkWidget* widget, const core::FormControl& control) {
    const std::string& name =
        control.accessibleName.empty() ? control.text : control.accessibleName;
    AtkObject* accessible = gtk_widget_get_accessible(widget);
    atk_object_set_name(accessible, name.c_str());
    // Only labels that truncate get this role; the role of other widgets stays as GTK set it.
    if (control.kind == core::FormControlKind::label && control.truncatesAtTail) {
        atk_object_set_role(accessible, ATK_ROLE_STATUSBAR);
    }
}

GtkWidget* makeLabel(const core::FormControl& control) {
    GtkWidget* label = gtk_label_new(control.text.c_str());
    gtk_label_set_xalign(GTK_LABEL(label),
                         control.alignment == core::TextAlignment::centred ? 0.5F : 0.0F);
    if (control.truncatesAtTail) {
        gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
        // Its natural width is its frame's, however long the text: the window keeps its size.
        gtk_label_set_max_width_chars(GTK_LABEL(label), 1);
    }
    if (control.secondary) {
        gtk_style_context_add_class(gtk_widget_get_style_context(label), "dim-label");
    }
    // Other labels get their font from fitText once they are shown. It returns early for
    // truncating ones, so theirs has to be set here.
    if (control.truncatesAtTail) {
        applyFont(GTK_LABEL(label), control, 1);
    }
    return label;
}

GtkWidget* makeSlider(const core::FormControl& control) {
    GtkWidget* slider =
        gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, control.minimum, control.maximum, 1);
    gtk_scale_set_draw_value(GTK_SCALE(slider), FALSE);
    gtk_range_set_value(GTK_RANGE(slider), control.value);
    return slider;
}

GtkWidget* makeField(const core::FormControl& control) {
    GtkWidget* field = gtk_entry_new();
    gtk_entry_set_text(GTK_ENTRY(field), control.text.c_str());
    gtk_entry_set_width_chars(GTK_ENTRY(field), 1); // the frame decides the width
    return field;
}

GtkWidget* makePopup(const core::FormControl& control) {
    GtkWidget* popup = gtk_combo_box_text_new();
    for (const std::string& item : control.items) {
        gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(popup), item.c_str());
    }
    // An index into the items just appended, counted from 0; -1 leaves nothing chosen.
    gtk_combo_box_set_active(GTK_COMBO_BOX(popup), control.selected);
    return popup;
}

// Returning TRUE stops GTK's default answer to a close request, which would destroy the window.
// Hidden, it keeps its widgets and bindings, and show can present it again.
gboolean keepWhenClosed(GtkWidget* window, GdkEvent*, gpointer) {
    gtk_widget_hide(window);
    return TRUE;
}

// Escape and Ctrl+W close the window as they close a settings window anywhere on the desktop.
gboolean closeOnKey(GtkWidget* window, GdkEventKey* event, gpointer) {
    // The mask drops Caps Lock and Num Lock, which would otherwise defeat the comparisons below.
    // With Caps Lock on the key arrives as a capital W, hence the two key values; Ctrl+Shift+W
    // does not match.
    const guint modifiers = event->state & gtk_accelerator_get_default_mod_mask();
    const bool escape = event->keyval == GDK_KEY_Escape && modifiers == 0;
    const bool controlW =
        (event->keyval == GDK_KEY_w || event->keyval == GDK_KEY_W) && modifiers == GDK_CONTROL_MASK;
    if (!escape && !controlW) {
        return FALSE;
    }
    gtk_widget_hide(window);
    // The window sees the key before the focused control does, and TRUE keeps it from going any
    // further.
    return TRUE;
}

// The least height the theme allows at the label's current font, so it is asked for after fitText,
// which may have made the font smaller.
int minimumHeight(GtkWidget* widget) {
    int minimum = 0;
    int natural = 0;
    gtk_widget_get_preferred_height(widget, &minimum, &natural);
    return minimum;
}

} // namespace

GtkFormWindow::GtkFormWindow(const core::Form& form, FormHandler formHandler,
                             std::optional<FormOrigin> origin)
    : handler(std::move(formHandler)) {
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // GTK holds a reference of its own to a toplevel; this second one keeps the pointer valid
    // until the destructor gives it back.
    g_object_ref_sink(window);
    gtk_window_set_title(GTK_WINDOW(window), form.title.c_str());
    gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
    g_signal_connect(window, "delete-event", G_CALLBACK(keepWhenClosed), nullptr);
    g_signal_connect(window, "key-press-event", G_CALLBACK(closeOnKey), nullptr);
    GtkWidget* fixed = gtk_fixed_new();
    gtk_widget_set_size_request(fixed, form.width, form.height);
    gtk_container_add(GTK_CONTAINER(window), fixed);
    for (const core::FormControl& control : form.controls) {
        GtkWidget* widget = makeControl(control);
        // Only the width is fixed for now; -1 leaves the height to the theme until place has
        // worked it out.
        gtk_widget_set_size_request(widget, control.frame.width, -1);
        if (!control.tooltip.empty()) {
            gtk_widget_set_tooltip_text(widget, control.tooltip.c_str());
        }
        nameForAssistiveTechnologies(widget, control);
        // In the window already, so that the theme's fonts and sizes apply when it is measured.
        gtk_fixed_put(GTK_FIXED(fixed), widget, control.frame.x, control.frame.y);
        // Makes gtk_widget_show_all below pass over the controls that start hidden.
        gtk_widget_set_no_show_all(widget, control.visibility == core::Visibility::hidden);
        if (!control.identifier.empty()) {
            // Stores an index, not a pointer, because the vector may still move its elements as it
            // grows. If an identifier occurs twice, emplace keeps the first.
            shownByIdentifier.emplace(control.identifier, shown.size());
        }
        shown.push_back({widget, control});
        // Connected after makeControl has set the initial value, so building the form sends no
        // events.
        connect(widget, control);
    }
    // Shown first: GTK measures hidden widgets as empty.
    gtk_widget_show_all(fixed);
    place(fixed);
    g_signal_connect(fixed, "focus", G_CALLBACK(focusInRowOrder), this);
    if (origin) {
        gtk_window_move(GTK_WINDOW(window), origin->x, origin->y);
    } else {
        gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
    }
}

// Fits each text, then gives the frames and the resulting minimum heights to core::placeForm and
// applies each placement to the widget of the same index. It runs once, from the constructor, and
// appends to focusOrder; a later setText refits the text but moves nothing.
void GtkFormWindow::place(GtkWidget* fixed) {
    std::vector<core::FormFrame> frames;
    std::vector<int> minimumHeights;
    for (const Shown& control : shown) {
        fitText(control.widget, control.control);
        frames.push_back(control.control.frame);
        minimumHeights.push_back(minimumHeight(control.widget));
    }
    const std::vector<core::FormPlacement> placements = core::placeForm(frames, minimumHeights);
    std::vector<std::size_t> order;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const core::FormFrame& frame = placements[index].frame;
        gtk_widget_set_size_request(shown[index].widget, frame.width, frame.height);
        gtk_fixed_move(GTK_FIXED(fixed), shown[index].widget, frame.x, frame.y);
        order.push_back(index);
    }
    // Row first, then x: a control in row 0 at x 200 comes before one in row 1 at x 20. Controls
    // equal in both keep the form's order.
    std::ranges::stable_sort(order, [&placements](std::size_t first, std::size_t second) {
        const core::FormPlacement& a = placements[first];
        const core::FormPlacement& b = placements[second];
        return a.row != b.row ? a.row < b.row : a.frame.x < b.frame.x;
    });
    for (const std::size_t index : order) {
        focusOrder.push_back(shown[index].widget);
    }
}

// GTK's own order goes by each control's middle, which differs by a point or two between
// controls of one row; the form's rows decide instead.
gboolean GtkFormWindow::focusInRowOrder(GtkWidget* fixed, GtkDirectionType direction,
                                        gpointer data) {
    // Only Tab and Shift+Tab follow the form's rows; FALSE leaves the arrow keys to GTK's own
    // handling.
    if (direction != GTK_DIR_TAB_FORWARD && direction != GTK_DIR_TAB_BACKWARD) {
        return FALSE;
    }
    const std::vector<GtkWidget*>& order = static_cast<GtkFormWindow*>(data)->focusOrder;
    GtkWidget* current = gtk_container_get_focus_child(GTK_CONTAINER(fixed));
    // The control that has the focus is asked first, so that focus can move on inside it before it
    // leaves.
    if (current && gtk_widget_child_focus(current, direction)) {
        return TRUE;
    }
    const auto count = std::ptrdiff_t(order.size());
    const std::ptrdiff_t step = direction == GTK_DIR_TAB_FORWARD ? 1 : -1;
    const auto found = std::ranges::find(order, current);
    // With no current control the walk starts just outside the list: of five controls, forward
    // goes from -1 to index 0 and backward from 5 to index 4.
    std::ptrdiff_t index = found != order.end() ? found - order.begin() : step > 0 ? -1 : count;
    for (index += step; index >= 0 && index < count; index += step) {
        GtkWidget* next = order[std::size_t(index)];
        // A widget that cannot take the focus, such as a plain label, answers FALSE and the walk
        // goes on to the next.
        if (gtk_widget_get_visible(next) && gtk_widget_child_focus(next, direction)) {
            return TRUE;
        }
    }
    return FALSE;
}

GtkFormWindow::~GtkFormWindow() {
    // Done while the members still exist: a signal sent as the widgets are torn down still finds
    // its Binding, since bindings is destroyed only after this body.
    gtk_widget_destroy(window);
    g_object_unref(window);
}

GtkWidget* GtkFormWindow::makeControl(const core::FormControl& control) {
    switch (control.kind) {
    case core::FormControlKind::label:
        return makeLabel(control);
    case core::FormControlKind::button:
        return gtk_button_new_with_label(control.text.c_str());
    case core::FormControlKind::checkbox: {
        GtkWidget* checkbox = gtk_check_button_new_with_label(control.text.c_str());
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(checkbox), control.checked);
        return checkbox;
    }
    case core::FormControlKind::slider:
        return makeSlider(control);
    case core::FormControlKind::field:
        return makeField(control);
    case core::FormControlKind::popup:
        return makePopup(control);
    // The button has no menu yet; connect renders and attaches it, because the menu needs the
    // Binding's activation.
    case core::FormControlKind::pulldown: {
        GtkWidget* button = gtk_menu_button_new();
        gtk_button_set_label(GTK_BUTTON(button), control.text.c_str());
        return button;
    }
    }
    // Reached only by a kind without a case above, so that the caller gets a widget and not null.
    return gtk_label_new("");
}

void GtkFormWindow::connect(GtkWidget* widget, const core::FormControl& control) {
    // A pulldown needs no action of its own, because its events take theirs from the chosen menu
    // item.
    if (control.action.empty() && control.kind != core::FormControlKind::pulldown) {
        return;
    }
    auto binding = std::make_unique<Binding>(
        Binding{this, control.kind, control.action, control.identifier, {}});
    Binding* bound = binding.get();
    // The plus turns the lambda, which captures nothing, into a plain function pointer that
    // G_CALLBACK can cast.
    const auto changed = +[](GtkWidget* source, gpointer data) {
        auto* self = static_cast<Binding*>(data);
        self->owner->report(*self, source);
    };
    switch (control.kind) {
    case core::FormControlKind::button:
        g_signal_connect(widget, "clicked", G_CALLBACK(changed), bound);
        break;
    case core::FormControlKind::checkbox:
        g_signal_connect(widget, "toggled", G_CALLBACK(changed), bound);
        break;
    case core::FormControlKind::slider:
        g_signal_connect(widget, "value-changed", G_CALLBACK(changed), bound);
        break;
    case core::FormControlKind::field:
        // Enter and the loss of focus both report, so the handler can receive the same text twice.
        // The focus handler returns FALSE to let the entry finish its own focus handling.
        g_signal_connect(widget, "activate", G_CALLBACK(changed), bound);
        g_signal_connect(widget, "focus-out-event",
                         G_CALLBACK(+[](GtkWidget* source, GdkEvent*, gpointer data) {
                             auto* self = static_cast<Binding*>(data);
                             self->owner->report(*self, source);
                             return FALSE;
                         }),
                         bound);
        break;
    case core::FormControlKind::popup:
        g_signal_connect(widget, "changed", G_CALLBACK(changed), bound);
        break;
    case core::FormControlKind::pulldown:
        // Kept in the Binding because setMenu renders later menus with the same callback. The
        // event carries the chosen item and its action, and its identifier stays unset.
        bound->activation = [this](const core::MenuItem& item) {
            core::FormEvent event;
            event.action = item.action;
            event.item = item;
            handler(event);
        };
        gtk_menu_button_set_popup(GTK_MENU_BUTTON(widget),
                                  renderGtkMenu(control.menu, bound->activation));
        break;
    case core::FormControlKind::label:
        break;
    }
    // Moves the pointer only; the Binding stays at the address the signals were given.
    bindings.push_back(std::move(binding));
}

void GtkFormWindow::report(const Binding& binding, GtkWidget* widget) {
    // GTK emits the change signals for changes made by the program too, and does so inside the
    // setter call, so a flag raised around that call is enough to hold them back.
    if (updating || !handler) {
        return;
    }
    core::FormEvent event;
    event.action = binding.action;
    event.identifier = binding.identifier;
    switch (binding.kind) {
    case core::FormControlKind::checkbox:
        event.checked = gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget));
        break;
    case core::FormControlKind::slider:
        event.value = gtk_range_get_value(GTK_RANGE(widget));
        break;
    case core::FormControlKind::field:
        event.text = gtk_entry_get_text(GTK_ENTRY(widget));
        break;
    case core::FormControlKind::popup:
        // The index of the chosen item, or -1 when none is chosen.
        event.selected = gtk_combo_box_get_active(GTK_COMBO_BOX(widget));
        break;
    default:
        break;
    }
    handler(event);
}

void GtkFormWindow::show() {
    // Maps a hidden window, and raises one that is already visible.
    gtk_window_present(GTK_WINDOW(window));
}

void GtkFormWindow::hide() {
    gtk_widget_hide(window);
}

bool GtkFormWindow::isShown() const {
    return gtk_widget_get_visible(window);
}

// Gives the position in the terms gtk_window_move takes, so the result can serve as the origin of
// a window built later.
FormOrigin GtkFormWindow::origin() const {
    int x = 0;
    int y = 0;
    gtk_window_get_position(GTK_WINDOW(window), &x, &y);
    return {x, y};
}

// The pointer leads into shown, which is filled only in the constructor, so it stays valid as long
// as the window object.
const GtkFormWindow::Shown* GtkFormWindow::shownControl(std::string_view identifier) const {
    const auto found = shownByIdentifier.find(identifier);
    return found == shownByIdentifier.end() ? nullptr : &shown[found->second];
}

GtkWidget* GtkFormWindow::widget(std::string_view identifier) const {
    const Shown* control = shownControl(identifier);
    return control ? control->widget : nullptr;
}

void GtkFormWindow::setText(std::string_view identifier, const std::string& text) {
    const Shown* control = shownControl(identifier);
    if (!control) {
        return;
    }
    updating = true;
    GtkWidget* widget = control->widget;
    if (GTK_IS_LABEL(widget)) {
        gtk_label_set_text(GTK_LABEL(widget), text.c_str());
    } else if (GTK_IS_ENTRY(widget)) {
        gtk_entry_set_text(GTK_ENTRY(widget), text.c_str());
    } else if (GTK_IS_BUTTON(widget)) {
        gtk_button_set_label(GTK_BUTTON(widget), text.c_str());
    }
    updating = false;
    // A copy, so that the stored control stays as it was built; the font and frame that fitText
    // needs come along with it. An explicit accessible name still wins over the new text.
    core::FormControl retitled = control->control;
    retitled.text = text;
    fitText(widget, retitled);
    // The text of an entry is its content, so it must not replace the name the entry was given
    // when built.
    if (!GTK_IS_ENTRY(widget)) {
        nameForAssistiveTechnologies(widget, retitled);
    }
}

void GtkFormWindow::setChecked(std::string_view identifier, bool checked) {
    GtkWidget* control = widget(identifier);
    if (!control || !GTK_IS_TOGGLE_BUTTON(control)) {
        return;
    }
    updating = true;
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(control), checked);
    updating = false;
}

void GtkFormWindow::setTooltip(std::string_view identifier, const std::string& tooltip) {
    if (GtkWidget* control = widget(identifier)) {
        // Null removes the tooltip.
        gtk_widget_set_tooltip_text(control, tooltip.empty() ? nullptr : tooltip.c_str());
    }
}

void GtkFormWindow::setVisibility(std::string_view identifier, core::Visibility visibility) {
    if (const Shown* control = shownControl(identifier)) {
        // Lifts the mark the constructor put on a control that started hidden.
        gtk_widget_set_no_show_all(control->widget, FALSE);
        gtk_widget_set_visible(control->widget, visibility == core::Visibility::shown);
        // A control built hidden was measured as empty.
        fitText(control->widget, control->control);
    }
}

// Searches the bindings because the activation that reports the chosen item is kept there. An
// identifier that belongs to no pulldown changes nothing.
void GtkFormWindow::setMenu(std::string_view identifier, const core::Menu& menu) {
    for (const auto& binding : bindings) {
        if (binding->kind == core::FormControlKind::pulldown && binding->identifier == identifier) {
            // The button drops its old menu when it takes the new one.
            gtk_menu_button_set_popup(GTK_MENU_BUTTON(widget(identifier)),
                                      renderGtkMenu(menu, binding->activation));
        }
    }
}

} // namespace desktop
