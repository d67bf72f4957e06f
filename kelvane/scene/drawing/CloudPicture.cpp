/*
 * Turns a picture file into a cloud texture and keeps the bundle's one for the whole process. The
 * decoded picture is used in two parts: its alpha values go to CloudTexture::make, and its surface
 * becomes the CairoPicture that is drawn. The loader hands on the error of either step; the shared
 * getter turns it into a log line and null.
 */
#include "kelvane/scene/drawing/CloudPicture.h"

#include "kelvane/scene/drawing/CairoPicture.h"
#include "platform/core/Log.h"

namespace kelvane {

std::expected<std::shared_ptr<const CloudTexture>, core::Error>
loadCloudTexture(const std::filesystem::path& file) {
    std::expected<DecodedPicture, core::Error> decoded = decodePicture(file);
    if (!decoded) {
        return std::unexpected(decoded.error());
    }
    const AlphaImage alpha{decoded->width, decoded->height,
                           static_cast<std::size_t>(decoded->width), decoded->alpha};
    // Moves out only the surface; the alpha values passed to make stay in decoded.
    auto picture = std::make_shared<const CairoPicture>(std::move(decoded->surface));
    std::expected<CloudTexture, core::Error> texture = CloudTexture::make(alpha, picture);
    if (!texture) {
        return std::unexpected(texture.error());
    }
    return std::make_shared<const CloudTexture>(std::move(*texture));
}

std::shared_ptr<const CloudTexture> sharedCloudTexture(const core::Bundle& bundle) {
    // The lambda runs at the first call, and its result is kept even when null, so a later call's
    // bundle is ignored.
    static const std::shared_ptr<const CloudTexture> texture =
        [&bundle]() -> std::shared_ptr<const CloudTexture> {
        const std::optional<std::filesystem::path> file = bundle.resource(cloudPictureName, "png");
        if (!file) {
            core::logError(std::string("the picture ") + cloudPictureName +
                           ".png is missing from " + bundle.resourcesFolder().string() +
                           "; clouds are not drawn");
            return nullptr;
        }
        std::expected<std::shared_ptr<const CloudTexture>, core::Error> loaded =
            loadCloudTexture(*file);
        if (!loaded) {
            core::logError("clouds are not drawn: " + loaded.error().message);
            return nullptr;
        }
        return *loaded;
    }();
    return texture;
}

} // namespace kelvane
