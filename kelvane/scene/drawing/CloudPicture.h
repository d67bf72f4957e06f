// The "snow-cloud-bank" picture of the bundle, decoded once per process into the shared
// CloudTexture that every scene simulates with and draws.
#pragma once

#include "kelvane/scene/CloudTexture.h"
#include "platform/core/Bundle.h"
#include "platform/core/Error.h"

#include <expected>
#include <filesystem>
#include <memory>

namespace kelvane {

inline constexpr const char* cloudPictureName = "snow-cloud-bank";

// The texture of one picture file, whose picture() is a CairoPicture.
std::expected<std::shared_ptr<const CloudTexture>, core::Error>
loadCloudTexture(const std::filesystem::path& file);

// Loaded from the bundle at the first call and shared afterwards; null for the life of the
// process when the picture is missing or unreadable (logged once).
std::shared_ptr<const CloudTexture> sharedCloudTexture(const core::Bundle& bundle);

} // namespace kelvane
