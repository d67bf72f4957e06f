#include "platform/desktop/form/GtkFormWindow.h"

#include "platform/desktop/status/GtkMenuRenderer.h"

namespace desktop {

struct GtkFormWindow::Binding {
    GtkFormWindow* owner = nullptr;
    core::FormControlKind kind = core::FormControlKind::label;
    std::string action;
    std::string identifier;
    MenuActivation activation; // pulldowns: reports the chosen menu item
};

namespace {

void applyFont(GtkWidget* label, const core::FormControl& control) {
    if (control.fontSize <= 0 && !control.semibold) {
        return;
    }
    PangoAttrList* attributes = pango_attr_list_new();
    // Form points are the window's pixels at scale 1, so the size is absolute.
    if (control.fontSize > 0) {
        pango_attr_list_insert(attributes,
                               pango_attr_size_new_absolute(int(control.fontSize * PANGO_SCALE)));
    }
    if (control.semibold) {
        pango_attr_list_insert(attributes, pango_attr_weight_new(PANGO_WEIGHT_SEMIBOLD));
    }
    gtk_label_set_attributes(GTK_LABEL(label), attributes);
    pango_attr_list_unref(attributes);
}

GtkWidget* makeLabel(const core::FormControl& control) {
    GtkWidget* label = gtk_label_new(control.text.c_str());
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    if (control.truncatesAtTail) {
        gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
    }
    if (control.secondary) {
        gtk_style_context_add_class(gtk_widget_get_style_context(label), "dim-label");
    }
    applyFont(label, control);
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
    gtk_combo_box_set_active(GTK_COMBO_BOX(popup), control.selected);
    return popup;
}

// A text wider than its frame is cut short rather than pushing the control over its
// neighbour.
GtkWidget* withShortenedText(GtkWidget* button) {
    if (GtkWidget* label = gtk_bin_get_child(GTK_BIN(button)); GTK_IS_LABEL(label)) {
        gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
    }
    return button;
}

gboolean keepWhenClosed(GtkWidget* window, GdkEvent*, gpointer) {
    gtk_widget_hide(window);
    return TRUE;
}

} // namespace

GtkFormWindow::GtkFormWindow(const core::Form& form, FormHandler formHandler,
                             std::optional<FormOrigin> origin)
    : handler(std::move(formHandler)) {
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    g_object_ref_sink(window);
    gtk_window_set_title(GTK_WINDOW(window), form.title.c_str());
    gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
    g_signal_connect(window, "delete-event", G_CALLBACK(keepWhenClosed), nullptr);
    GtkWidget* fixed = gtk_fixed_new();
    gtk_widget_set_size_request(fixed, form.width, form.height);
    for (const core::FormControl& control : form.controls) {
        GtkWidget* widget = makeControl(control);
        gtk_widget_set_size_request(widget, control.frame.width, control.frame.height);
        if (!control.tooltip.empty()) {
            gtk_widget_set_tooltip_text(widget, control.tooltip.c_str());
        }
        const std::string& name =
            control.accessibleName.empty() ? control.text : control.accessibleName;
        atk_object_set_name(gtk_widget_get_accessible(widget), name.c_str());
        gtk_fixed_put(GTK_FIXED(fixed), widget, control.frame.x, control.frame.y);
        gtk_widget_set_no_show_all(widget, control.visibility == core::Visibility::hidden);
        if (!control.identifier.empty()) {
            widgets.emplace(control.identifier, widget);
        }
        connect(widget, control);
    }
    gtk_container_add(GTK_CONTAINER(window), fixed);
    gtk_widget_show_all(fixed);
    if (origin) {
        gtk_window_move(GTK_WINDOW(window), origin->x, origin->y);
    } else {
        gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
    }
}

GtkFormWindow::~GtkFormWindow() {
    gtk_widget_destroy(window);
    g_object_unref(window);
}

GtkWidget* GtkFormWindow::makeControl(const core::FormControl& control) {
    switch (control.kind) {
    case core::FormControlKind::label:
        return makeLabel(control);
    case core::FormControlKind::button:
        return withShortenedText(gtk_button_new_with_label(control.text.c_str()));
    case core::FormControlKind::checkbox: {
        GtkWidget* checkbox =
            withShortenedText(gtk_check_button_new_with_label(control.text.c_str()));
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(checkbox), control.checked);
        return checkbox;
    }
    case core::FormControlKind::slider:
        return makeSlider(control);
    case core::FormControlKind::field:
        return makeField(control);
    case core::FormControlKind::popup:
        return makePopup(control);
    case core::FormControlKind::pulldown: {
        GtkWidget* button = gtk_menu_button_new();
        gtk_button_set_label(GTK_BUTTON(button), control.text.c_str());
        return button;
    }
    }
    return gtk_label_new("");
}

void GtkFormWindow::connect(GtkWidget* widget, const core::FormControl& control) {
    if (control.action.empty() && control.kind != core::FormControlKind::pulldown) {
        return;
    }
    auto binding = std::make_unique<Binding>(
        Binding{this, control.kind, control.action, control.identifier, {}});
    Binding* bound = binding.get();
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
    bindings.push_back(std::move(binding));
}

void GtkFormWindow::report(const Binding& binding, GtkWidget* widget) {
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
        event.selected = gtk_combo_box_get_active(GTK_COMBO_BOX(widget));
        break;
    default:
        break;
    }
    handler(event);
}

void GtkFormWindow::show() {
    gtk_window_present(GTK_WINDOW(window));
}

void GtkFormWindow::hide() {
    gtk_widget_hide(window);
}

bool GtkFormWindow::isShown() const {
    return gtk_widget_get_visible(window);
}

FormOrigin GtkFormWindow::origin() const {
    int x = 0;
    int y = 0;
    gtk_window_get_position(GTK_WINDOW(window), &x, &y);
    return {x, y};
}

GtkWidget* GtkFormWindow::widget(std::string_view identifier) const {
    const auto found = widgets.find(identifier);
    return found == widgets.end() ? nullptr : found->second;
}

void GtkFormWindow::setText(std::string_view identifier, const std::string& text) {
    GtkWidget* control = widget(identifier);
    if (!control) {
        return;
    }
    updating = true;
    if (GTK_IS_LABEL(control)) {
        gtk_label_set_text(GTK_LABEL(control), text.c_str());
    } else if (GTK_IS_ENTRY(control)) {
        gtk_entry_set_text(GTK_ENTRY(control), text.c_str());
    } else if (GTK_IS_BUTTON(control)) {
        gtk_button_set_label(GTK_BUTTON(control), text.c_str());
    }
    updating = false;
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
        gtk_widget_set_tooltip_text(control, tooltip.empty() ? nullptr : tooltip.c_str());
    }
}

void GtkFormWindow::setVisibility(std::string_view identifier, core::Visibility visibility) {
    if (GtkWidget* control = widget(identifier)) {
        gtk_widget_set_no_show_all(control, FALSE);
        gtk_widget_set_visible(control, visibility == core::Visibility::shown);
    }
}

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
