// A screen saver part whose installation and settings a test lets succeed or fail, and that
// records what the preview was shown with.
#pragma once

#include "kelvane/app/parts/SaverPart.h"

#include <optional>

namespace kelvane::testing {

class FakeSaverPart final : public SaverPart {
public:
    void syncSettings() override { ++syncs; }
    std::expected<void, core::Error> installBundled() override {
        ++installs;
        return installResult;
    }
    std::expected<void, core::Error> openSettings() override {
        ++settingsOpened;
        return openResult;
    }
    void showPreview(const SaverPreviewLook& look) override { preview = look; }
    void updatePreview(const SaverPreviewLook& look) override {
        if (preview) {
            preview = look;
        }
    }

    int syncs = 0;
    int installs = 0;
    int settingsOpened = 0;
    std::expected<void, core::Error> installResult;
    std::expected<void, core::Error> openResult;
    std::optional<SaverPreviewLook> preview;
};

} // namespace kelvane::testing
