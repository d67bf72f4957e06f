// Desktop pictures and picture sizes for tests, set per display key and per path; screens
// listed in refusing cannot be given a picture. A desktop with one picture for all screens
// shows it on every screen it knows of.
#pragma once

#include "platform/desktop/pictures/DesktopPictures.h"

#include <map>
#include <set>
#include <string>

namespace desktop::testing {

// Keeps the desktop's state in public maps that a test fills and inspects directly. Setting a
// picture updates the maps that the getters read, so a later query returns what was set. The
// changed handler is only stored here; setting a picture does not call it, so a test that wants a
// notification calls it itself.
class FakeDesktopPictures final : public DesktopPictures {
public:
    std::optional<std::filesystem::path> currentPicture(const Screen& screen) const override {
        const auto found = pictures.find(screen.displayKey);
        return found == pictures.end() ? std::nullopt : std::optional(found->second);
    }
    std::optional<DesktopPictureSetting> currentSetting(const Screen& screen) override {
        const auto picture = currentPicture(screen);
        if (!picture) {
            return std::nullopt;
        }
        // A picture put straight into the map has no options recorded, and then default options
        // are reported with it.
        const auto found = options.find(screen.displayKey);
        return DesktopPictureSetting{*picture, found == options.end() ? DesktopPictureOptions{}
                                                                      : found->second};
    }
    std::expected<void, core::Error> setPicture(const Screen& screen,
                                                const std::filesystem::path& picture,
                                                const DesktopPictureOptions& newOptions) override {
        // Checked before anything is written, so a refused screen keeps its former picture and
        // options.
        if (refusing.contains(screen.displayKey)) {
            return core::failure("the desktop refused the picture");
        }
        pictures[screen.displayKey] = picture;
        options[screen.displayKey] = newOptions;
        // Only displays that already have a picture are known here. With entries for "A" and "B",
        // setting one on "C" adds "C" and then changes all three; a display without an entry still
        // has none.
        if (pictureSharing == PictureSharing::oneForAllScreens) {
            for (auto& [key, shown] : pictures) {
                shown = picture;
                options[key] = newOptions;
            }
        }
        return {};
    }
    PictureSharing sharing() const override { return pictureSharing; }
    std::optional<core::Size> imageSize(const std::filesystem::path& picture) const override {
        const auto found = sizes.find(picture);
        // A path with no size entered reads as having no known size.
        return found == sizes.end() ? std::nullopt : std::optional(found->second);
    }

    void setChangedHandler(std::function<void()> handler) override { changed = std::move(handler); }

    std::map<std::string, std::filesystem::path> pictures;
    std::function<void()> changed;
    std::map<std::string, DesktopPictureOptions> options;
    std::map<std::filesystem::path, core::Size> sizes;
    std::set<std::string> refusing;
    PictureSharing pictureSharing = PictureSharing::perScreen;
};

} // namespace desktop::testing
