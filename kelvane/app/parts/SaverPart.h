// The companion screen saver: kept installed and in step with the walk settings, its
// settings opened and its scene previewed in a window of Kelvane's own.
#pragma once

#include "kelvane/scene/WeatherOptions.h"
#include "platform/core/Error.h"

#include <expected>

namespace kelvane {

// What the preview takes from the application besides the walk settings.
struct SaverPreviewLook {
    WeatherOptions options;
    bool christmas = false;
};

class SaverPart {
public:
    virtual ~SaverPart() = default;
    // Announces the walk settings to a running saver (and to the preview).
    virtual void syncSettings() = 0;
    // Installs the bundled saver, or updates an older installed one.
    virtual std::expected<void, core::Error> installBundled() = 0;
    // Starts the screen saver daemon's settings program; fails with a text for the user.
    virtual std::expected<void, core::Error> openSettings() = 0;
    // Shows the preview window, made at the first call and reused afterwards.
    virtual void showPreview(const SaverPreviewLook& look) = 0;
    // Applies to the preview while it exists; nothing otherwise.
    virtual void updatePreview(const SaverPreviewLook& look) = 0;
};

class NoSaver final : public SaverPart {
public:
    void syncSettings() override {}
    std::expected<void, core::Error> installBundled() override { return {}; }
    std::expected<void, core::Error> openSettings() override {
        return core::failure("This build has no screen saver.");
    }
    void showPreview(const SaverPreviewLook&) override {}
    void updatePreview(const SaverPreviewLook&) override {}
};

} // namespace kelvane
