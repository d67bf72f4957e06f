// A small cloud picture written to a test's folder, and its texture.
#pragma once

#include "kelvane/scene/drawing/CairoHandles.h"
#include "kelvane/scene/drawing/CloudPicture.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <filesystem>
#include <memory>

namespace kelvane::testing {

// A 192 × 96 cloud: an opaque band over its middle half, transparent above and below; one
// half-transparent red pixel in the top-left corner.
inline std::filesystem::path writeCloudPicture(const core::testing::TemporaryFolder& folder) {
    SurfaceHandle image = makeImageSurface(CAIRO_FORMAT_ARGB32, 192, 96);
    ContextHandle context(cairo_create(image.get()));
    cairo_set_source_rgb(context.get(), 0.9, 0.9, 0.95);
    cairo_rectangle(context.get(), 0, 24, 192, 48);
    cairo_fill(context.get());
    cairo_set_source_rgba(context.get(), 1, 0, 0, 0.5);
    cairo_rectangle(context.get(), 0, 0, 1, 1);
    cairo_fill(context.get());
    context.reset();
    const std::filesystem::path file = folder / "snow-cloud-bank.png";
    cairo_surface_write_to_png(image.get(), file.c_str());
    return file;
}

// The texture of that picture; null when it could not be loaded.
inline std::shared_ptr<const CloudTexture>
loadTestCloudTexture(const core::testing::TemporaryFolder& folder) {
    auto texture = loadCloudTexture(writeCloudPicture(folder));
    return texture ? *texture : nullptr;
}

} // namespace kelvane::testing
