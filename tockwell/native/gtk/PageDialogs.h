// The page's alerts and confirmations as Tockwell's own dialogs: titled "Tockwell", modal
// for its window, with buttons in the page's language, answered without blocking the loop.
#pragma once

#include <functional>
#include <gtk/gtk.h>
#include <string>
#include <webkit2/webkit2.h>

namespace tockwell {

class PageDialogs {
public:
    // languageCode tells the page's language when a dialog opens.
    PageDialogs(WebKitWebView* view, GtkWindow* parent, std::function<std::string()> languageCode);
    ~PageDialogs();
    PageDialogs(const PageDialogs&) = delete;
    PageDialogs& operator=(const PageDialogs&) = delete;

private:
    static gboolean onScriptDialog(WebKitWebView* view, WebKitScriptDialog* dialog, gpointer self);
    bool show(WebKitScriptDialog* dialog);

    WebKitWebView* view;
    GtkWindow* parent;
    std::function<std::string()> languageCode;
    gulong handlerId = 0;
};

} // namespace tockwell
