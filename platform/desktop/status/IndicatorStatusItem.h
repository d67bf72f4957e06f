// The status item as a StatusNotifierItem through libayatana-appindicator, which falls back
// by itself to an XEmbed tray icon when no StatusNotifierWatcher runs.
#pragma once

#include "platform/core/Paths.h"
#include "platform/desktop/status/GtkMenuRenderer.h"
#include "platform/desktop/status/StatusItem.h"

#include <expected>
#include <filesystem>
#include <memory>
#include <string>

using AppIndicator = struct _AppIndicator;

namespace desktop {

struct StatusItemSetup {
    // The item's identity towards the tray host.
    std::string identifier;
    // Title and accessible description of the icon.
    std::string title;
    // Where the icon is written for the tray host to load.
    std::filesystem::path iconFolder;
};

// The per-user folder that holds the status icon.
std::expected<std::filesystem::path, core::Error> statusIconFolder(const core::Paths& paths);

class IndicatorStatusItem final : public StatusItem {
public:
    IndicatorStatusItem(const StatusItemSetup& setup, StatusItemHandlers handlers);
    ~IndicatorStatusItem() override;
    IndicatorStatusItem(const IndicatorStatusItem&) = delete;
    IndicatorStatusItem& operator=(const IndicatorStatusItem&) = delete;

    void setMenu(const core::Menu& menu) override;
    void setVisibility(std::string_view action, core::Visibility visibility) override;
    TrayPresence trayPresence() const override;
    void setToolTip(const std::string& text) override;

private:
    static void menuShown(GtkWidget* menu, gpointer self);
    void releaseMenu();

    StatusItemHandlers handlers;
    AppIndicator* indicator = nullptr;
    GtkWidget* menuWidget = nullptr;
};

} // namespace desktop
