// A fixed-layout window as plain data (labels, buttons, checkboxes, sliders, fields and
// pop-ups, each at its frame in top-left, y-down points), built by the model and rendered by
// the platform layer; what the user does with a control comes back as a FormEvent.
#pragma once

#include "platform/core/MenuModel.h"

#include <string>
#include <vector>

namespace core {

enum class FormControlKind { label, button, checkbox, slider, field, popup, pulldown };

enum class TextAlignment { leading, centred };

// Top-left origin, y down, in points: the window's own coordinates.
struct FormFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const FormFrame&, const FormFrame&) = default;
};

struct FormControl {
    FormControlKind kind = FormControlKind::label;
    FormFrame frame;
    std::string text;
    // Sent back with every event of the control; empty for a control without one.
    std::string action;
    // Names the control for updates in place and tells controls of one action apart.
    std::string identifier;
    std::string tooltip;
    std::string accessibleName;
    bool checked = false;           // checkbox
    double value = 0;               // slider
    double minimum = 0;             // slider
    double maximum = 100;           // slider
    std::vector<std::string> items; // popup
    int selected = 0;               // popup
    Menu menu;                      // pulldown: chosen items come back as menu events
    double fontSize = 0;            // in points; 0: the desktop's own font size
    bool semibold = false;
    bool secondary = false; // dimmed text
    // Cut short at the end when it does not fit (with the whole text as its tooltip); any
    // other text is shown whole, in a smaller font when its frame is too narrow for it.
    bool truncatesAtTail = false;
    TextAlignment alignment = TextAlignment::leading; // label
    Visibility visibility = Visibility::shown;
};

struct Form {
    std::string title;
    int width = 0;
    int height = 0;
    std::vector<FormControl> controls;
};

// What the user did: the control's action and identifier with its new state.
struct FormEvent {
    std::string action;
    std::string identifier;
    bool checked = false;
    double value = 0;
    std::string text;
    int selected = 0;
    // For a pulldown: the menu item chosen.
    MenuItem item;
};

} // namespace core
