// The settings window as GTK lays it out: every control where the form puts it.
#include "kelvane/app/control/SettingsForm.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/desktop/form/GtkFormWindow.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace kelvane {
namespace {

// Keeps the GTK main loop going for at least half a second: 50 rounds, each draining the queue and
// then sleeping 10 ms. Mapping a window and allocating its widgets takes several passes, so one
// drain could leave sizes unset when the test measures them.
void runPendingEvents() {
    for (int round = 0; round < 50; ++round) {
        while (gtk_events_pending()) {
            gtk_main_iteration();
        }
        g_usleep(10000);
    }
}

// The theme's smallest sizes win over a frame: GTK entries and sliders are at least this tall.
bool themeForcesTaller(const core::FormControl& control, const GtkAllocation& allocation) {
    // Only these five kinds may exceed their frame. Another kind that comes out too tall still
    // fails the height check, and so does one of these that comes out too short.
    return (control.kind == core::FormControlKind::field ||
            control.kind == core::FormControlKind::slider ||
            control.kind == core::FormControlKind::button ||
            control.kind == core::FormControlKind::popup ||
            control.kind == core::FormControlKind::pulldown) &&
           allocation.height > control.frame.height;
}

TEST(SettingsLayoutTests, EveryControlGetsItsFrame) {
    // German and English texts differ in length, and neither may push a control out of its frame.
    for (const Language language : {Language::english, Language::german}) {
        KelvaneLanguage::set(language);
        SettingsFormState state;
        state.shortcuts.automaticWeatherTitle = "Automatic winter weather (⌃⌥⌘W)";
        state.shortcuts.buttonTitles = {{"automatic", "⌃⌥⌘W"}, {"toggle", "⌃⌥⌘S"}};
        const core::Form form = settingsForm(state);
        desktop::GtkFormWindow window(form, {}, std::nullopt);
        window.show();
        runPendingEvents();
        // The parent of one known control is the container of them all. Its origin is subtracted
        // below, which makes each child's position comparable with its frame.
        GtkWidget* fixed = gtk_widget_get_parent(window.widget("message"));
        GtkAllocation whole;
        gtk_widget_get_allocation(fixed, &whole);
        EXPECT_EQ(whole.width, 520);
        EXPECT_EQ(whole.height, 641);
        GList* children = gtk_container_get_children(GTK_CONTAINER(fixed));
        std::size_t index = 0;
        std::vector<std::string> taller;
        // Widgets and form controls are paired by position, so the container must list its
        // children in the form's order. Hidden controls are not measured but still count, because
        // the index also advances on continue.
        for (GList* child = children; child; child = child->next, ++index) {
            ASSERT_LT(index, form.controls.size());
            const core::FormControl& control = form.controls[index];
            if (control.visibility == core::Visibility::hidden) {
                continue;
            }
            GtkAllocation allocation;
            gtk_widget_get_allocation(GTK_WIDGET(child->data), &allocation);
            const std::string name = control.text + control.identifier;
            EXPECT_NEAR(allocation.x - whole.x, control.frame.x, 1) << name;
            EXPECT_NEAR(allocation.y - whole.y, control.frame.y, 1) << name;
            EXPECT_NEAR(allocation.width, control.frame.width, 1) << name;
            // A taller control is only printed at the end: a button with a frame height of 24 that
            // gets 34 is noted, while a height of 24 or 25 passes quietly.
            if (themeForcesTaller(control, allocation)) {
                taller.push_back(name + " " + std::to_string(allocation.height));
            } else {
                EXPECT_NEAR(allocation.height, control.frame.height, 1) << name;
            }
        }
        g_list_free(children);
        // Catches widgets missing at the end of the list; surplus ones already stop at the
        // ASSERT_LT above.
        EXPECT_EQ(index, form.controls.size());
        for (const std::string& note : taller) {
            std::printf("taller than its frame (theme minimum): %s\n", note.c_str());
        }
    }
}

// One entry whose check mark is the only thing that varies, so the mark tells which menu the
// window is showing.
core::Menu deskletMenu(core::CheckMark shown) {
    core::MenuItem item = core::commandItem("System load", "toggleDesklet");
    item.argument = "load";
    item.check = shown;
    return {item};
}

// The pull-down takes new entries while the window stays, and they still answer.
TEST(SettingsLayoutTests, ThePullDownShowsTheMenuItWasLastGiven) {
    SettingsFormState state;
    state.desklets = deskletMenu(core::CheckMark::off);
    std::vector<std::string> chosen;
    desktop::GtkFormWindow window(
        settingsForm(state),
        [&chosen](const core::FormEvent& event) { chosen.push_back(event.item.argument); },
        std::nullopt);
    // The form was built with the entry unchecked; from here on only the new menu has it checked.
    window.setMenu(settingsControl::desklets, deskletMenu(core::CheckMark::on));
    GtkMenu* popup =
        gtk_menu_button_get_popup(GTK_MENU_BUTTON(window.widget(settingsControl::desklets)));
    ASSERT_NE(popup, nullptr);
    GList* items = gtk_container_get_children(GTK_CONTAINER(popup));
    ASSERT_EQ(g_list_length(items), 1u);
    GtkWidget* entry = GTK_WIDGET(items->data);
    // Frees the list cells only; the entry still belongs to the menu and stays usable.
    g_list_free(items);
    EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(entry)));
    // Activating the entry must reach the handler given at construction, with the argument of the
    // new menu's item.
    gtk_menu_item_activate(GTK_MENU_ITEM(entry));
    EXPECT_EQ(chosen, std::vector<std::string>{"load"});
}

} // namespace
} // namespace kelvane

int main(int argc, char** argv) {
    // GTK must be initialised before any test creates a widget.
    gtk_init(&argc, &argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
