/*
 * Puts the application into the tray through an AppIndicator whose menu comes from the GTK menu
 * renderer. The constructor writes the icon, creates the indicator, gives it an empty menu and
 * only then makes it active. Each later menu is rendered anew and replaces the former one, while
 * visibility changes are made on the widgets in place. The rendered entries point at the
 * activation handler stored in this object, so that member has to stay where it is while they can
 * be activated.
 */
#include "platform/desktop/status/IndicatorStatusItem.h"

#include "platform/core/Log.h"
#include "platform/desktop/status/SnowflakeIcon.h"
#include "platform/desktop/status/TrayPresence.h"

#include <libayatana-appindicator/app-indicator.h>
#include <utility>

namespace desktop {
namespace {

// Shown when our own icon cannot be written; every icon theme has it.
constexpr const char* fallbackIconName = "weather-snow";

} // namespace

// Only puts the path together and creates nothing: a base of /run/user/1000 gives
// /run/user/1000/kelvane/icons.
std::expected<std::filesystem::path, core::Error> statusIconFolder(const core::Paths& paths) {
    auto runtime = paths.perUserTemporaryDirectory("kelvane");
    if (!runtime) {
        return std::unexpected(runtime.error());
    }
    return *runtime / "kelvane" / "icons";
}

IndicatorStatusItem::IndicatorStatusItem(const StatusItemSetup& setup,
                                         StatusItemHandlers itemHandlers)
    : handlers(std::move(itemHandlers)) {
    auto icon = writeSnowflakeIcon(setup.iconFolder);
    const std::string iconName = icon ? std::string(snowflakeIconName) : fallbackIconName;
    // A missing icon file is not fatal; the item then appears with the fallback icon from the
    // desktop's theme.
    if (!icon) {
        core::logWarning("cannot write the status icon: " + icon.error().message);
    }
    indicator = app_indicator_new(setup.identifier.c_str(), iconName.c_str(),
                                  APP_INDICATOR_CATEGORY_APPLICATION_STATUS);
    // The extra search path is set only when the icon was written there.
    if (icon) {
        app_indicator_set_icon_theme_path(indicator, setup.iconFolder.c_str());
    }
    app_indicator_set_icon_full(indicator, iconName.c_str(), setup.title.c_str());
    app_indicator_set_title(indicator, setup.title.c_str());
    // From here on menuWidget is set, which setVisibility relies on.
    setMenu({});
    app_indicator_set_status(indicator, APP_INDICATOR_STATUS_ACTIVE);
}

IndicatorStatusItem::~IndicatorStatusItem() {
    g_clear_object(&indicator);
    releaseMenu();
}

void IndicatorStatusItem::releaseMenu() {
    // Null on the first setMenu call, when there is no earlier menu to let go.
    if (menuWidget) {
        // GTK may keep the menu a little longer; it must not call back into this object.
        g_signal_handlers_disconnect_by_data(menuWidget, this);
        g_clear_object(&menuWidget);
    }
}

void IndicatorStatusItem::setMenu(const core::Menu& menu) {
    // The new menu starts with a floating reference, which is sunk into one that this object owns.
    // The indicator gets the new menu before the old one is released, so it is not left without a
    // menu in between.
    GtkWidget* rendered = renderGtkMenu(menu, handlers.activate);
    g_object_ref_sink(rendered);
    g_signal_connect(rendered, "show", G_CALLBACK(menuShown), this);
    app_indicator_set_menu(indicator, GTK_MENU(rendered));
    releaseMenu();
    menuWidget = rendered;
}

void IndicatorStatusItem::setVisibility(std::string_view action, core::Visibility visibility) {
    setGtkMenuVisibility(menuWidget, action, visibility);
}

// Asked afresh on every call, so a tray that starts or quits later is noticed.
TrayPresence IndicatorStatusItem::trayPresence() const {
    return detectTrayPresence();
}

// Tray hosts show the indicator's title as its tool tip.
void IndicatorStatusItem::setToolTip(const std::string& text) {
    app_indicator_set_title(indicator, text.c_str());
}

void IndicatorStatusItem::menuShown(GtkWidget*, gpointer self) {
    auto* item = static_cast<IndicatorStatusItem*>(self);
    if (item->handlers.menuOpening) {
        item->handlers.menuOpening();
    }
}

} // namespace desktop
