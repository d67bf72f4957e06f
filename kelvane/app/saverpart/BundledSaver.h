// The product's screen saver part: announces the walk settings on the session bus (also when
// the saver asks), installs the bundled saver and puts it on XScreenSaver's list, starts
// XScreenSaver's settings program and keeps the preview window.
#pragma once

#include "kelvane/app/parts/SaverPart.h"
#include "kelvane/app/saverpart/SaverInstaller.h"
#include "kelvane/app/saverpart/SaverPreview.h"
#include "platform/core/DefaultsStore.h"
#include "platform/desktop/DistributedNotifications.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kelvane {

struct BundledSaverSetup {
    core::DefaultsStore& defaults;
    desktop::DistributedNotifications& notifications;
    SaverLocations locations;
    std::filesystem::path programsFile; // ~/.xscreensaver
    // The settings program's path, none when XScreenSaver is not installed.
    std::function<std::optional<std::filesystem::path>()> findSettingsProgram;
    std::function<std::expected<void, core::Error>(const std::vector<std::string>&)> startProgram;
    // Made at the first preview; empty where there is no display.
    std::function<std::unique_ptr<SaverPreview>(const SaverPreviewLook&,
                                                const KelvaneWalkSettings&)>
        makePreview = {};
};

class BundledSaver final : public SaverPart {
public:
    explicit BundledSaver(BundledSaverSetup setup);

    void syncSettings() override;
    std::expected<void, core::Error> installBundled() override;
    std::expected<void, core::Error> openSettings() override;
    void showPreview(const SaverPreviewLook& look) override;
    void updatePreview(const SaverPreviewLook& look) override;

private:
    KelvaneWalkSettings currentSettings() const;

    BundledSaverSetup setup;
    std::unique_ptr<SaverPreview> preview;
};

} // namespace kelvane
