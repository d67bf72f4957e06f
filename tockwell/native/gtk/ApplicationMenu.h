// The application menu as a GMenu model with one GAction per predefined item and the
// usual accelerators; rebuilt in the page's language whenever the page reports it.
#pragma once

#include "tockwell/native/MenuBar.h"

#include <functional>
#include <gtk/gtk.h>
#include <string>

namespace tockwell {

using MenuActionHandler = std::function<void(MenuAction action)>;

// Adds the actions ("app.quit", ...) and their accelerators once; the handler lives as long
// as the application.
void installMenuActions(GtkApplication* application, MenuActionHandler handler);

// The complete menu bar for "de" or "en" (any other code is English); the caller owns it.
GMenu* build_macos_menu(const std::string& languageCode);

} // namespace tockwell
