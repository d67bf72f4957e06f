// kelvane-shortcut-recorder: a small window of its own with the two shortcut buttons and a
// status line, driving the real shortcuts on the real X11 hot keys with Kelvane's defaults
// file, for the end-to-end test while the settings window is not built yet. Every action
// and status text is also printed on standard output, one line each.
#include "kelvane/app/control/ShortcutTexts.h"
#include "kelvane/app/shortcuts/GlobalShortcuts.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/desktop/keys/X11HotKeyService.h"

#include <cstdio>
#include <gtk/gtk.h>
#include <map>
#include <string>

namespace {

// Flushed at once, because output to a pipe is otherwise held back in blocks and a waiting test
// would not see the line in time.
void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

struct Recorder {
    core::DefaultsStore& defaults;
    kelvane::GlobalShortcuts& shortcuts;
    std::map<std::string, GtkWidget*> buttons;
    GtkWidget* status = nullptr;

    // Labels are worked out anew from the stored shortcuts and the current recording. Each
    // button's name must have a title, or at() throws.
    void showTexts() {
        const kelvane::ShortcutTexts texts =
            kelvane::shortcutTexts(defaults, shortcuts.recording());
        for (const auto& [name, button] : buttons) {
            gtk_button_set_label(GTK_BUTTON(button), texts.buttonTitles.at(name).c_str());
        }
    }
};

// The widget's name is the shortcut's name, so one handler serves both buttons. A second click on
// the same button cancels the recording.
void buttonClicked(GtkButton* button, gpointer data) {
    static_cast<Recorder*>(data)->shortcuts.recordShortcut(gtk_widget_get_name(GTK_WIDGET(button)));
}

} // namespace

int main(int argc, char** argv) {
    core::setLogProgramName("kelvane-shortcut-recorder");
    // Has to precede gtk_init, which opens the display; the hot-key service below works with X11
    // only.
    gdk_set_allowed_backends("x11");
    gtk_init(&argc, &argv);
    const core::Paths paths = core::Paths::fromProcessEnvironment();
    core::DefaultsStore defaults(paths.defaultsFile("kelvane"));
    desktop::X11HotKeyService hotKeys(gdk_display_get_default());
    kelvane::GlobalShortcuts shortcuts(defaults, hotKeys);
    // The buttons and actions keep its address, so it has to live until the main loop has ended.
    Recorder recorder{defaults, shortcuts, {}, nullptr};

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Shortcut recorder");
    gtk_window_set_default_size(GTK_WINDOW(window), 360, 150);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
    gtk_container_set_border_width(GTK_CONTAINER(column), 12);
    for (const std::string_view name : kelvane::KelvaneShortcut::names) {
        GtkWidget* button = gtk_button_new_with_label("");
        gtk_widget_set_name(button, std::string(name).c_str());
        g_signal_connect(button, "clicked", G_CALLBACK(buttonClicked), &recorder);
        gtk_box_pack_start(GTK_BOX(column), button, FALSE, FALSE, 0);
        recorder.buttons.emplace(std::string(name), button);
    }
    // Must exist before install, which may report a refused shortcut to this label straight away.
    recorder.status = gtk_label_new("");
    gtk_box_pack_start(GTK_BOX(column), recorder.status, FALSE, FALSE, 0);
    gtk_container_add(GTK_CONTAINER(window), column);

    const auto installed = shortcuts.install(kelvane::ShortcutActions{
        .toggleAutomatic = [] { say("toggleAutomatic"); },
        .toggleWeather = [] { say("toggleWeather"); },
        .showStatus =
            [&recorder](const std::string& text) {
                gtk_label_set_text(GTK_LABEL(recorder.status), text.c_str());
                say("status: " + text);
            },
        .textsChanged = [&recorder] { recorder.showTexts(); },
    });
    // Not fatal: the local monitor is already set, so the window can still record and match
    // shortcuts.
    if (!installed) {
        say("status: " + installed.error().message);
    }
    // install does not call textsChanged, so the buttons would stay blank without this.
    recorder.showTexts();
    gtk_widget_show_all(window);
    // Printed once the shortcuts are installed and the window is shown, as the sign that a test
    // may begin.
    say("ready");
    gtk_main();
    // The widgets are gone once the window is closed. That does no harm here, as remove calls none
    // of the actions that would touch them.
    shortcuts.remove();
    return 0;
}
