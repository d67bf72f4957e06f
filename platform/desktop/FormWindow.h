// A titled, closable, fixed-size window that shows a form (platform/core/FormModel.h) and
// reports what the user does with its controls. Closing only hides it.
#pragma once

#include "platform/core/FormModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

using FormHandler = std::function<void(const core::FormEvent& event)>;

// The window's top-left corner on the desktop, in points.
struct FormOrigin {
    int x = 0;
    int y = 0;
};

class FormWindow {
public:
    virtual ~FormWindow() = default;
    // Shows the window, raised and focused.
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isShown() const = 0;
    virtual FormOrigin origin() const = 0;
    // Updates in place: the control with that identifier, if there is one.
    virtual void setText(std::string_view identifier, const std::string& text) = 0;
    virtual void setChecked(std::string_view identifier, bool checked) = 0;
    virtual void setTooltip(std::string_view identifier, const std::string& tooltip) = 0;
    virtual void setVisibility(std::string_view identifier, core::Visibility visibility) = 0;
    // A pull-down's entries (their check marks follow what they control).
    virtual void setMenu(std::string_view identifier, const core::Menu& menu) = 0;
};

class FormWindowFactory {
public:
    virtual ~FormWindowFactory() = default;
    // A new, hidden window, centred on the screen or at the origin given.
    virtual std::unique_ptr<FormWindow> makeForm(const core::Form& form, FormHandler handler,
                                                 std::optional<FormOrigin> origin) = 0;
};

} // namespace desktop
