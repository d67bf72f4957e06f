/*
 * Gathers the texts of the About alert, replacing each piece that cannot be had so that the alert
 * can still be shown.
 */
#include "kelvane/app/control/AboutContent.h"

#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/Files.h"

#include <glib.h>

namespace kelvane {
namespace {

std::optional<std::string> licenseText(const core::Bundle& bundle) {
    const auto file = bundle.resource("LICENSE", "");
    if (!file) {
        return std::nullopt;
    }
    auto text = core::readFile(*file);
    // A file that can be read but is not valid UTF-8 counts as missing, because GTK text must be
    // UTF-8.
    if (!text || !g_utf8_validate(text->data(), gssize(text->size()), nullptr)) {
        return std::nullopt;
    }
    return std::move(*text);
}

} // namespace

AboutContent aboutContent(const std::expected<core::Bundle, core::Error>& bundle) {
    AboutContent content;
    // Without a version the title is "Kelvane " with its trailing space.
    content.title = "Kelvane " + (bundle ? bundle->shortVersion().value_or("") : "");
    content.copyright = bundle ? bundle->infoString("NSHumanReadableCopyright").value_or("") : "";
    const auto text = bundle ? licenseText(*bundle) : std::nullopt;
    // The substitute sentence covers three cases alike: no bundle, no license resource, and a file
    // that licenseText() turned down.
    content.licenseText = text ? *text
                               : kelvaneText("Die Lizenzdatei konnte nicht geladen werden.",
                                             "The license file could not be loaded.");
    content.licenseAccessibleName = kelvaneText("MIT-Lizenztext", "MIT License text");
    return content;
}

} // namespace kelvane
