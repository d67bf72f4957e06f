/*
 * Builds the saver part from what the running program offers: its own bundle, the user's paths, a
 * search of PATH and the GTK preview. Process and window code stays in the functions handed to
 * BundledSaver, which calls them only when they are needed. A missing main bundle is logged and
 * the part is made all the same, with an empty source path and a preview without pictures.
 */
#include "kelvane/app/saverpart/ProductSaver.h"

#include "kelvane/app/saverpart/BundledSaver.h"
#include "kelvane/app/saverpart/GtkSaverPreview.h"
#include "platform/core/Log.h"
#include "platform/core/Process.h"

#include <glib.h>
#include <optional>

namespace kelvane {
namespace {

std::optional<std::filesystem::path> settingsProgram() {
    // Returns a newly allocated string, or null when PATH has no such program; the string is freed
    // once the path has copied it.
    gchar* found = g_find_program_in_path("xscreensaver-settings");
    if (!found) {
        return std::nullopt;
    }
    std::filesystem::path program(found);
    g_free(found);
    return program;
}

std::expected<void, core::Error> start(const std::vector<std::string>& arguments) {
    // Whatever startDetached returns on success is dropped, since the setup's function reports
    // only success or an error.
    const auto started = core::startDetached(arguments);
    if (!started) {
        return std::unexpected(started.error());
    }
    return {};
}

} // namespace

// The setup keeps defaults and notifications as references, so both must outlive the returned
// part.
std::shared_ptr<SaverPart> makeProductSaver(const core::Paths& paths, core::DefaultsStore& defaults,
                                            desktop::DistributedNotifications& notifications) {
    auto bundle = core::Bundle::main();
    if (!bundle) {
        core::logError("Without its bundle Kelvane cannot install its saver: " +
                       bundle.error().message);
    }
    const std::filesystem::path source =
        bundle ? bundle->plugInsFolder() / saverBundleName : std::filesystem::path();
    // The preview's pictures (the walk's among them) are fetched only while a preview is
    // shown, so that they are not held for a settings window that may never open.
    std::optional<core::Bundle> picturesBundle;
    // An optional of its own, which the lambda below copies, so that the bundle is still there
    // when a preview is made long after this function has returned.
    if (bundle) {
        picturesBundle = *bundle;
    }
    return std::make_shared<BundledSaver>(BundledSaverSetup{
        .defaults = defaults,
        .notifications = notifications,
        .locations = {.source = source,
                      .userFolder = paths.userScreenSavers(),
                      .systemFolder = paths.systemScreenSavers()},
        .programsFile = paths.home() / ".xscreensaver",
        .findSettingsProgram = settingsProgram,
        .startProgram = start,
        .makePreview =
            [picturesBundle](const SaverPreviewLook& look, const KelvaneWalkSettings& settings) {
                return std::make_unique<GtkSaverPreview>(
                    picturesBundle ? SaverPictures::of(*picturesBundle) : SaverPictures{}, look,
                    settings);
            },
    });
}

} // namespace kelvane
