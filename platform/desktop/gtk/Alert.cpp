/*
 * Shows a warning in a nested main loop, so timers and other event sources keep running while the
 * caller waits.
 */
#include "platform/desktop/gtk/Alert.h"

#include <gtk/gtk.h>

namespace desktop {

void showAlert(const std::string& message) {
    // The message is passed as an argument, so percent signs in it are not read as format
    // directives.
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_WARNING,
                                               GTK_BUTTONS_OK, "%s", message.c_str());
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    gtk_window_present(GTK_WINDOW(dialog));
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
}

} // namespace desktop
