// The desktop pictures of the running desktop, read and set through its own backend.
#pragma once

#include "platform/desktop/pictures/DesktopPictureReader.h"
#include "platform/desktop/pictures/DesktopPictureWriter.h"
#include "platform/desktop/pictures/DesktopPictures.h"

#include <gdk/gdk.h>
#include <memory>

namespace desktop {

class DesktopPictureService final : public DesktopPictures {
public:
    // The record is the one plain X11 keeps; display is where its root pixmap lives.
    DesktopPictureService(DesktopFamily family, const DesktopPictureRecord& record,
                          GdkDisplay* display);

    std::optional<std::filesystem::path> currentPicture(const Screen& screen) const override {
        return reader.currentPicture(screen);
    }
    std::optional<DesktopPictureSetting> currentSetting(const Screen& screen) override {
        return writer->currentSetting(screen);
    }
    std::expected<void, core::Error> setPicture(const Screen& screen,
                                                const std::filesystem::path& picture,
                                                const DesktopPictureOptions& options) override {
        return writer->setPicture(screen, picture, options);
    }
    PictureSharing sharing() const override { return writer->sharing(); }
    std::optional<core::Size> imageSize(const std::filesystem::path& picture) const override {
        return reader.imageSize(picture);
    }
    void setChangedHandler(std::function<void()> handler) override {
        reader.setChangedHandler(std::move(handler));
    }

private:
    DesktopPictureReader reader;
    std::unique_ptr<DesktopPictureWriter> writer;
};

} // namespace desktop
