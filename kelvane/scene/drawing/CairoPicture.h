// A decoded picture as a Cairo image surface, the concrete kind of ScenePicture that the
// drawing code paints (scene backgrounds, the cloud bank).
#pragma once

#include "kelvane/scene/ScenePicture.h"
#include "kelvane/scene/drawing/CairoHandles.h"
#include "platform/core/Error.h"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <vector>

namespace kelvane {

// A picture file decoded once: premultiplied ARGB32 pixels for drawing, and its alpha
// channel (rows top first, one byte per pixel) for whoever samples it.
struct DecodedPicture {
    SurfaceHandle surface;
    std::vector<std::uint8_t> alpha;
    int width = 0;
    int height = 0;
};

// PNG or JPEG through gdk-pixbuf. Fails for a missing, oversized or undecodable file; the
// caller logs what the failure means to it.
std::expected<DecodedPicture, core::Error> decodePicture(const std::filesystem::path& file);

class CairoPicture final : public ScenePicture {
public:
    // One point per pixel, as pictures without resolution information are shown.
    explicit CairoPicture(SurfaceHandle image);
    static std::expected<std::shared_ptr<const CairoPicture>, core::Error>
    load(const std::filesystem::path& file);
    // The picture behind a scene's picture, or null when it is of another kind.
    static const CairoPicture* from(const ScenePicture* picture);

    core::Size size() const override { return pointSize; }
    cairo_surface_t* surface() const { return image.get(); }

private:
    SurfaceHandle image;
    core::Size pointSize;
};

} // namespace kelvane
