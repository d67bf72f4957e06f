/*
 * Answers the page's alert and confirm calls with GTK message dialogs. WebKit's script-dialog
 * signal enters through onScriptDialog, and show builds the dialog and returns at once. The answer
 * comes later, when the dialog's response signal runs answerAndClose. Between the two, the signal
 * connection holds a reference on the WebKit dialog, so that the object is still there when the
 * person answers.
 */
#include "tockwell/native/gtk/PageDialogs.h"

#include "tockwell/native/ProductIdentity.h"
#include "tockwell/native/ShellTexts.h"

namespace tockwell {
namespace {

// Anything but the OK button counts as no: Cancel, Escape and closing the dialog all arrive as
// other response codes.
void answerAndClose(GtkDialog* widget, gint response, gpointer scriptDialog) {
    auto* dialog = static_cast<WebKitScriptDialog*>(scriptDialog);
    // An alert has no yes or no to set; the confirmed flag exists for confirm dialogs only.
    if (webkit_script_dialog_get_dialog_type(dialog) == WEBKIT_SCRIPT_DIALOG_CONFIRM) {
        webkit_script_dialog_confirm_set_confirmed(dialog, response == GTK_RESPONSE_OK);
    }
    // Closing lets the page's script go on, so the confirmed flag has to be set before this.
    webkit_script_dialog_close(dialog);
    gtk_widget_destroy(GTK_WIDGET(widget));
}

// Runs when the signal connection goes away with the widget, so the reference taken in show is
// dropped also when the parent window takes the dialog down unanswered.
void releaseScriptDialog(gpointer scriptDialog, GClosure*) {
    webkit_script_dialog_unref(static_cast<WebKitScriptDialog*>(scriptDialog));
}

} // namespace

PageDialogs::PageDialogs(WebKitWebView* webView, GtkWindow* parentWindow,
                         std::function<std::string()> language)
    : view(webView), parent(parentWindow), languageCode(std::move(language)) {
    handlerId = g_signal_connect(view, "script-dialog", G_CALLBACK(onScriptDialog), this);
}

PageDialogs::~PageDialogs() {
    if (WEBKIT_IS_WEB_VIEW(view)) {
        g_signal_handler_disconnect(view, handlerId);
    }
}

gboolean PageDialogs::onScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer self) {
    // TRUE tells WebKit that the dialog is handled here; FALSE lets it show its own.
    return static_cast<PageDialogs*>(self)->show(dialog) ? TRUE : FALSE;
}

// Prompts and leave-page questions keep WebKit's own dialogs; the page asks neither.
bool PageDialogs::show(WebKitScriptDialog* dialog) {
    const WebKitScriptDialogType type = webkit_script_dialog_get_dialog_type(dialog);
    if (type != WEBKIT_SCRIPT_DIALOG_ALERT && type != WEBKIT_SCRIPT_DIALOG_CONFIRM) {
        return false;
    }
    const ShellTexts texts = shellTextsFor(languageCode());
    // The message goes in as an argument to "%s", so a percent sign in the page's text is shown as
    // it is and not read as a format.
    GtkWidget* widget = gtk_message_dialog_new(
        parent, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
        type == WEBKIT_SCRIPT_DIALOG_ALERT ? GTK_MESSAGE_INFO : GTK_MESSAGE_QUESTION,
        GTK_BUTTONS_NONE, "%s", webkit_script_dialog_get_message(dialog));
    gtk_window_set_title(GTK_WINDOW(widget), productName);
    if (type == WEBKIT_SCRIPT_DIALOG_CONFIRM) {
        gtk_dialog_add_button(GTK_DIALOG(widget), texts.cancel.c_str(), GTK_RESPONSE_CANCEL);
    }
    GtkWidget* ok = gtk_dialog_add_button(GTK_DIALOG(widget), texts.ok.c_str(), GTK_RESPONSE_OK);
    // Return answers yes, as in the browser's own dialogs.
    gtk_dialog_set_default_response(GTK_DIALOG(widget), GTK_RESPONSE_OK);
    // Return presses a focused button, so the focus must not start on Cancel.
    gtk_widget_grab_focus(ok);
    // The page waits for the answer; the main loop runs on meanwhile.
    g_signal_connect_data(widget, "response", G_CALLBACK(answerAndClose),
                          webkit_script_dialog_ref(dialog), releaseScriptDialog, GConnectFlags(0));
    gtk_window_present(GTK_WINDOW(widget));
    return true;
}

} // namespace tockwell
