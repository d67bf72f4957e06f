// Forms rendered with GTK 3: a GtkFixed of the form's size holding each control at its
// frame, with the desktop's theme and font; the controls' signals become FormEvents.
// A control keeps its frame's width; a text too wide for it gets a smaller font (only texts
// that truncate at the tail are cut short, and show whole as their tooltip). Controls the
// theme makes taller than their frames are placed by core::placeForm, which also gives the
// keyboard focus its order: row by row, left to right. Escape and Ctrl+W hide the window.
#pragma once

#include "platform/desktop/FormWindow.h"

#include <gtk/gtk.h>
#include <map>
#include <string>

namespace desktop {

class GtkFormWindow final : public FormWindow {
public:
    GtkFormWindow(const core::Form& form, FormHandler handler, std::optional<FormOrigin> origin);
    ~GtkFormWindow() override;
    GtkFormWindow(const GtkFormWindow&) = delete;
    GtkFormWindow& operator=(const GtkFormWindow&) = delete;

    void show() override;
    void hide() override;
    bool isShown() const override;
    FormOrigin origin() const override;
    void setText(std::string_view identifier, const std::string& text) override;
    void setChecked(std::string_view identifier, bool checked) override;
    void setTooltip(std::string_view identifier, const std::string& tooltip) override;
    void setVisibility(std::string_view identifier, core::Visibility visibility) override;
    void setMenu(std::string_view identifier, const core::Menu& menu) override;

    // The widget made for the control with that identifier; null when there is none.
    GtkWidget* widget(std::string_view identifier) const;

private:
    struct Binding;
    // A control's widget with what it was built from (its frame, font and names).
    struct Shown {
        GtkWidget* widget = nullptr;
        core::FormControl control;
    };
    GtkWidget* makeControl(const core::FormControl& control);
    void connect(GtkWidget* widget, const core::FormControl& control);
    void report(const Binding& binding, GtkWidget* widget);
    void place(GtkWidget* fixed);
    const Shown* shownControl(std::string_view identifier) const;
    static gboolean focusInRowOrder(GtkWidget* fixed, GtkDirectionType direction, gpointer self);

    FormHandler handler;
    GtkWidget* window = nullptr;
    std::vector<Shown> shown;
    std::map<std::string, std::size_t, std::less<>> shownByIdentifier;
    // The controls in the order the Tab key visits them.
    std::vector<GtkWidget*> focusOrder;
    std::vector<std::unique_ptr<Binding>> bindings;
    // Set while the program itself changes a control, so that no event goes out for it.
    bool updating = false;
};

class GtkFormWindowFactory final : public FormWindowFactory {
public:
    std::unique_ptr<FormWindow> makeForm(const core::Form& form, FormHandler handler,
                                         std::optional<FormOrigin> origin) override {
        return std::make_unique<GtkFormWindow>(form, std::move(handler), origin);
    }
};

} // namespace desktop
