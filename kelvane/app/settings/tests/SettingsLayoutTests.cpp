// The settings window as GTK lays it out, in both languages and in two common desktop fonts:
// every control at its frame's place and width, every text whole (only the status lines may
// be cut short), no two controls overlapping, and the window 520 × 641 whatever it shows.
#include "kelvane/app/control/SettingsForm.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/desktop/form/GtkFormWindow.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <map>

namespace kelvane {
namespace {

void runPendingEvents() {
    for (int round = 0; round < 50; ++round) {
        while (gtk_events_pending()) {
            gtk_main_iteration();
        }
        g_usleep(10000);
    }
}

GtkAllocation allocationOf(GtkWidget* widget) {
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    return allocation;
}

// The family fontconfig really gives for the name, so that a missing font cannot pass
// unnoticed as the fallback.
std::string resolvedFamily(const char* font) {
    PangoFontDescription* wanted = pango_font_description_from_string(font);
    PangoContext* context = gdk_pango_context_get();
    PangoFont* loaded = pango_context_load_font(context, wanted);
    PangoFontDescription* got = pango_font_describe(loaded);
    std::string family = pango_font_description_get_family(got);
    pango_font_description_free(got);
    g_object_unref(loaded);
    g_object_unref(context);
    pango_font_description_free(wanted);
    return family;
}

SettingsFormState typicalState() {
    SettingsFormState state;
    state.shortcuts.automaticWeatherTitle =
        kelvaneText("Automatisches Winterwetter (⌃⌥W)", "Automatic winter weather (⌃⌥W)");
    state.shortcuts.buttonTitles = {{"automatic", kelvaneText("Automatik: ⌃⌥W", "Automatic: ⌃⌥W")},
                                    {"toggle", kelvaneText("Ein/Aus: ⌃⌥⇧W", "On/off: ⌃⌥⇧W")}};
    return state;
}

struct Shown {
    const core::FormControl* control;
    GtkWidget* widget;
};

std::vector<Shown> shownControls(const core::Form& form, GtkWidget* fixed) {
    std::vector<Shown> shown;
    GList* children = gtk_container_get_children(GTK_CONTAINER(fixed));
    std::size_t index = 0;
    for (GList* child = children; child && index < form.controls.size();
         child = child->next, ++index) {
        if (form.controls[index].visibility == core::Visibility::shown) {
            shown.push_back({&form.controls[index], GTK_WIDGET(child->data)});
        }
    }
    g_list_free(children);
    EXPECT_EQ(index, form.controls.size());
    return shown;
}

GtkLabel* textLabel(GtkWidget* widget) {
    if (GTK_IS_LABEL(widget)) {
        return GTK_LABEL(widget);
    }
    GtkWidget* child = GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    return GTK_IS_LABEL(child) ? GTK_LABEL(child) : nullptr;
}

bool overlap(const GtkAllocation& a, const GtkAllocation& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

void expectWholeTexts(const std::vector<Shown>& shown, const GtkAllocation& whole) {
    for (const Shown& item : shown) {
        const core::FormControl& control = *item.control;
        const GtkAllocation allocation = allocationOf(item.widget);
        const std::string name = control.text + control.identifier;
        EXPECT_EQ(allocation.x - whole.x, control.frame.x) << name;
        EXPECT_EQ(allocation.width, control.frame.width) << name;
        GtkLabel* label = textLabel(item.widget);
        if (!label || control.truncatesAtTail) {
            continue;
        }
        PangoLayout* layout = gtk_label_get_layout(label);
        int textWidth = 0;
        pango_layout_get_pixel_size(layout, &textWidth, nullptr);
        EXPECT_FALSE(pango_layout_is_ellipsized(layout)) << name << " is cut short";
        EXPECT_LE(textWidth, allocationOf(GTK_WIDGET(label)).width) << name;
        const GtkAllocation text = allocationOf(GTK_WIDGET(label));
        EXPECT_LE(text.x + text.width, allocation.x + allocation.width) << name;
    }
}

void expectNoOverlaps(const std::vector<Shown>& shown) {
    for (std::size_t first = 0; first < shown.size(); ++first) {
        for (std::size_t second = first + 1; second < shown.size(); ++second) {
            EXPECT_FALSE(
                overlap(allocationOf(shown[first].widget), allocationOf(shown[second].widget)))
                << shown[first].control->text << shown[first].control->identifier << " and "
                << shown[second].control->text << shown[second].control->identifier;
        }
    }
}

class SettingsLayoutTests : public ::testing::TestWithParam<std::tuple<Language, const char*>> {};

TEST_P(SettingsLayoutTests, EveryTextShowsWholeAndNoControlsOverlap) {
    const auto [language, font] = GetParam();
    g_object_set(gtk_settings_get_default(), "gtk-font-name", font, nullptr);
    ASSERT_EQ(resolvedFamily(font), std::string(font).substr(0, std::string(font).rfind(' ')));
    KelvaneLanguage::set(language);
    const core::Form form = settingsForm(typicalState());
    desktop::GtkFormWindow window(form, {}, std::nullopt);
    window.show();
    runPendingEvents();
    GtkWidget* fixed = gtk_widget_get_parent(window.widget("message"));
    const GtkAllocation whole = allocationOf(fixed);
    EXPECT_EQ(whole.width, 520);
    EXPECT_EQ(whole.height, 641);
    const std::vector<Shown> shown = shownControls(form, fixed);
    expectWholeTexts(shown, whole);
    expectNoOverlaps(shown);
    for (const Shown& item : shown) {
        EXPECT_LE(allocationOf(item.widget).y + allocationOf(item.widget).height - whole.y, 641)
            << item.control->text;
    }

    // Retitled controls stay whole too.
    window.setText("automatic", kelvaneText("Tasten drücken …", "Press keys …"));
    window.setText(
        std::string(settingsControl::weather),
        kelvaneText("Automatisches Winterwetter (⌃⌥⇧⌘F12)", "Automatic winter weather (⌃⌥⇧⌘F12)"));
    runPendingEvents();
    expectWholeTexts(shown, whole);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndFonts, SettingsLayoutTests,
                         ::testing::Combine(::testing::Values(Language::german, Language::english),
                                            ::testing::Values("DejaVu Sans 10", "Cantarell 11")));

// A long status keeps the window at its size: cut short at the end, whole in the tooltip.
TEST(SettingsStatusLine, ALongStatusKeepsTheWindowsSizeAndShowsWholeAsTooltip) {
    KelvaneLanguage::set(Language::german);
    desktop::GtkFormWindow window(settingsForm(typicalState()), {}, std::nullopt);
    window.show();
    runPendingEvents();
    const std::string text =
        "Autostart konnte nicht geändert werden: Fehler beim Anlegen des Ordners "
        "„/home/nutzer/.config/autostart“: Die Datei existiert bereits, und noch mehr Text.";
    window.setText(settingsControl::message, text);
    runPendingEvents();
    GtkWidget* message = window.widget(settingsControl::message);
    EXPECT_EQ(allocationOf(gtk_widget_get_toplevel(message)).width, 520);
    EXPECT_EQ(allocationOf(message).width, 475);
    EXPECT_TRUE(pango_layout_is_ellipsized(gtk_label_get_layout(GTK_LABEL(message))));
    gchar* tooltip = gtk_widget_get_tooltip_text(message);
    EXPECT_EQ(std::string(tooltip ? tooltip : ""), text);
    g_free(tooltip);
}

// Tab goes through the rows from the top, each from left to right.
TEST(SettingsFocus, TabFollowsTheRows) {
    KelvaneLanguage::set(Language::english);
    const core::Form form = settingsForm(typicalState());
    desktop::GtkFormWindow window(form, {}, std::nullopt);
    window.show();
    runPendingEvents();
    GtkWidget* fixed = gtk_widget_get_parent(window.widget(settingsControl::message));
    std::map<GtkWidget*, std::string> names;
    for (const Shown& item : shownControls(form, fixed)) {
        names[item.widget] =
            item.control->identifier.empty() ? item.control->text : item.control->identifier;
    }
    GtkWidget* toplevel = gtk_widget_get_toplevel(fixed);
    std::vector<std::string> visited;
    // The window opens with the focus on its first control; each step is one Tab.
    for (int step = 0; step < 30; ++step) {
        if (step > 0) {
            gtk_widget_child_focus(toplevel, GTK_DIR_TAB_FORWARD);
        }
        // The control that holds the focus (a pop-up holds it in a button of its own).
        GtkWidget* focused = gtk_window_get_focus(GTK_WINDOW(toplevel));
        while (focused && !names.contains(focused)) {
            focused = gtk_widget_get_parent(focused);
        }
        if (focused) {
            visited.push_back(names[focused]);
        }
    }
    const auto position = [&visited](const std::string& name) {
        return std::ranges::find(visited, name) - visited.begin();
    };
    const std::vector<std::string> order{"language",
                                         "Snow",
                                         "Snow clouds",
                                         "Stop",
                                         "Apply wallpaper",
                                         "Restore wallpaper",
                                         "Saver preview",
                                         "desklets",
                                         "Screen saver settings …",
                                         "About & license …",
                                         "automatic",
                                         "toggle"};
    for (std::size_t index = 1; index < order.size(); ++index) {
        EXPECT_LT(position(order[index - 1]), position(order[index]))
            << order[index - 1] << " before " << order[index];
    }
}

core::Menu deskletMenu(core::CheckMark shown) {
    core::MenuItem item = core::commandItem("System load", "toggleDesklet");
    item.argument = "load";
    item.check = shown;
    return {item};
}

// The pull-down takes new entries while the window stays, and they still answer.
TEST(SettingsPullDown, ShowsTheMenuItWasLastGiven) {
    SettingsFormState state;
    state.desklets = deskletMenu(core::CheckMark::off);
    std::vector<std::string> chosen;
    desktop::GtkFormWindow window(
        settingsForm(state),
        [&chosen](const core::FormEvent& event) { chosen.push_back(event.item.argument); },
        std::nullopt);
    window.setMenu(settingsControl::desklets, deskletMenu(core::CheckMark::on));
    GtkMenu* popup =
        gtk_menu_button_get_popup(GTK_MENU_BUTTON(window.widget(settingsControl::desklets)));
    ASSERT_NE(popup, nullptr);
    GList* items = gtk_container_get_children(GTK_CONTAINER(popup));
    ASSERT_EQ(g_list_length(items), 1u);
    GtkWidget* entry = GTK_WIDGET(items->data);
    g_list_free(items);
    EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(entry)));
    gtk_menu_item_activate(GTK_MENU_ITEM(entry));
    EXPECT_EQ(chosen, std::vector<std::string>{"load"});
}

} // namespace
} // namespace kelvane

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
