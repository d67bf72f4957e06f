/*
 * Builds a modal message dialog with a heading, an explanation and a read-only scrolling text, and
 * blocks until it is closed. The text part is made first as a widget of its own, then packed into
 * the dialog's message area.
 */
#include "platform/desktop/gtk/GtkTextAlert.h"

#include <gtk/gtk.h>

namespace desktop {
namespace {

constexpr int textInsetPoints = 10;
constexpr double textSizePoints = 12;

// The returned widget has a floating reference, which the container it is packed into takes over.
GtkWidget* scrolledText(const TextAlert& alert) {
    GtkWidget* view = gtk_text_view_new();
    gtk_text_view_set_editable(GTK_TEXT_VIEW(view), FALSE);
    gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(view), FALSE);
    // Breaks inside a word where it must, since the scroller below offers no sideways scrolling.
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_WORD_CHAR);
    gtk_text_view_set_left_margin(GTK_TEXT_VIEW(view), textInsetPoints);
    gtk_text_view_set_right_margin(GTK_TEXT_VIEW(view), textInsetPoints);
    gtk_text_view_set_top_margin(GTK_TEXT_VIEW(view), textInsetPoints);
    gtk_text_view_set_bottom_margin(GTK_TEXT_VIEW(view), textInsetPoints);
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
    // The tag has no name and belongs to the buffer, so nothing here has to free it.
    GtkTextTag* size =
        gtk_text_buffer_create_tag(buffer, nullptr, "size-points", textSizePoints, nullptr);
    GtkTextIter start;
    gtk_text_buffer_get_start_iter(buffer, &start);
    // The length counts bytes, not characters, and the text must be valid UTF-8.
    gtk_text_buffer_insert_with_tags(buffer, &start, alert.text.c_str(), int(alert.text.size()),
                                     size, nullptr);
    atk_object_set_name(gtk_widget_get_accessible(view), alert.textAccessibleName.c_str());

    GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_NEVER,
                                   GTK_POLICY_ALWAYS);
    // A scroller that stays in view, not one that shows only under the pointer.
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(scroller), FALSE);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroller), GTK_SHADOW_IN);
    gtk_widget_set_size_request(scroller, alert.textWidthPoints, alert.textHeightPoints);
    gtk_container_add(GTK_CONTAINER(scroller), view);
    return scroller;
}

} // namespace

void runTextAlert(const TextAlert& alert) {
    // Passed through "%s" so that a percent sign in the heading is shown, not read as a format.
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_INFO,
                                               GTK_BUTTONS_OK, "%s", alert.heading.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), alert.heading.c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s",
                                             alert.informative.c_str());
    GtkWidget* area = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog));
    gtk_box_pack_start(GTK_BOX(area), scrolledText(alert), TRUE, TRUE, 0);
    gtk_widget_show_all(dialog);
    gtk_window_present(GTK_WINDOW(dialog));
    // Runs a nested main loop, so timers and other sources still fire meanwhile. The response is
    // ignored because there is only one outcome, and the dialog must still be destroyed
    // afterwards.
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
}

} // namespace desktop
