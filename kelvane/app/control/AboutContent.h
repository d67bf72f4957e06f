// What the About & license alert shows: "Kelvane " and the version, the bundle's copyright
// line and the licence text from its resources, in the current language.
#pragma once

#include "platform/core/Bundle.h"
#include "platform/core/Error.h"

#include <expected>
#include <string>

namespace kelvane {

struct AboutContent {
    std::string title;
    std::string copyright;
    std::string licenseText;
    std::string licenseAccessibleName;
};

// Without a bundle the version and copyright are empty and the licence is replaced by a
// sentence saying so.
AboutContent aboutContent(const std::expected<core::Bundle, core::Error>& bundle);

} // namespace kelvane
