// Desktop pictures and picture sizes for tests, set per display key and per path.
#pragma once

#include "platform/desktop/DesktopPictures.h"

#include <map>
#include <string>

namespace desktop::testing {

class FakeDesktopPictures final : public DesktopPictures {
public:
    std::optional<std::filesystem::path> currentPicture(const Screen& screen) const override {
        const auto found = pictures.find(screen.displayKey);
        return found == pictures.end() ? std::nullopt : std::optional(found->second);
    }
    std::optional<core::Size> imageSize(const std::filesystem::path& picture) const override {
        const auto found = sizes.find(picture);
        return found == sizes.end() ? std::nullopt : std::optional(found->second);
    }

    void setChangedHandler(std::function<void()> handler) override { changed = std::move(handler); }

    std::map<std::string, std::filesystem::path> pictures;
    std::function<void()> changed;
    std::map<std::filesystem::path, core::Size> sizes;
};

} // namespace desktop::testing
