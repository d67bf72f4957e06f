// Every picture the generator makes: its resource name, its file format and its painter.
#pragma once

#include "kelvane/resources/Canvas.h"
#include "kelvane/resources/PictureFile.h"
#include "platform/core/Error.h"

#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace resources {

struct PictureEntry {
    std::string name; // resource name without extension
    PictureFormat format;
    std::function<std::expected<Canvas, core::Error>()> paint;

    std::string fileName() const { return name + "." + std::string(extensionOf(format)); }
};

const std::vector<PictureEntry>& pictureCatalog();
std::optional<PictureEntry> findPicture(const std::string& name);

} // namespace resources
