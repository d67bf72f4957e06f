/*
 * Keeps the installed saver, its entry in the programs file and the preview in step with Kelvane.
 * The walk settings are read from the defaults each time they are needed and go out two ways: as a
 * posted notification and straight to the preview, if one exists. Installation puts the files in
 * place first and then enters the executable in the programs file, and the first failure ends it.
 * Finding and starting programs and making the preview go through functions in the setup.
 */
#include "kelvane/app/saverpart/BundledSaver.h"

#include "kelvane/app/saverpart/XScreenSaverPrograms.h"
#include "platform/core/Log.h"

namespace kelvane {

BundledSaver::BundledSaver(BundledSaverSetup saverSetup) : setup(std::move(saverSetup)) {
    // The saver asks when it starts, since an announcement made before is gone.
    setup.notifications.observe(KelvaneWalkSettings::request,
                                [this](const std::optional<std::string>&) { syncSettings(); });
}

KelvaneWalkSettings BundledSaver::currentSettings() const {
    return {
        .walk = setup.defaults.boolValue(KelvaneWalkSettings::key),
        .sled = setup.defaults.boolValue(KelvaneWalkSettings::sledKey),
        .clock = setup.defaults.boolValue(KelvaneWalkSettings::clockKey),
        .language = KelvaneLanguage::current(),
    };
}

void BundledSaver::syncSettings() {
    const KelvaneWalkSettings settings = currentSettings();
    setup.notifications.post(KelvaneWalkSettings::announcement, settings.encode());
    if (preview) {
        preview->apply(settings);
    }
}

std::expected<void, core::Error> BundledSaver::installBundled() {
    const auto installed = installBundledSaver(setup.locations);
    if (!installed) {
        return std::unexpected(installed.error());
    }
    // The other three outcomes (linked, replaced, current in the user folder) all leave the saver
    // to use in the user folder.
    const std::filesystem::path folder = *installed == SaverInstall::currentForAllUsers
                                             ? setup.locations.systemFolder
                                             : setup.locations.userFolder;
    const auto bundle = core::Bundle::open(folder / saverBundleName);
    const auto executable = bundle ? bundle->executable() : std::nullopt;
    if (!executable) {
        return core::failure("the installed saver has no executable: " +
                             (folder / saverBundleName).string());
    }
    // Runs even when the saver was already current, so each call also checks its entry in the
    // programs file. A false result is a success too: only an added entry is logged.
    const auto registered = registerSaverProgram(setup.programsFile, *executable);
    if (!registered) {
        return std::unexpected(registered.error());
    }
    if (*registered) {
        core::logInfo("Added the saver to " + setup.programsFile.string());
    }
    return {};
}

std::expected<void, core::Error> BundledSaver::openSettings() {
    // Looked up at each call, so a settings program installed while Kelvane runs is found without
    // a restart.
    const auto program = setup.findSettingsProgram();
    if (!program) {
        return core::failure(
            kelvaneText("XScreenSaver ist nicht installiert; der Bildschirmschoner braucht es "
                        "(Paket „xscreensaver“).",
                        "XScreenSaver is not installed; the screen saver needs it (package "
                        "\"xscreensaver\")."));
    }
    return setup.startProgram({program->string()});
}

void BundledSaver::showPreview(const SaverPreviewLook& look) {
    // The look passed here only serves to make the preview; one that exists gets later looks
    // through updatePreview. Without a maker, or when it returns null, nothing is shown.
    if (!preview && setup.makePreview) {
        preview = setup.makePreview(look, currentSettings());
    }
    if (preview) {
        preview->present();
    }
}

void BundledSaver::updatePreview(const SaverPreviewLook& look) {
    if (preview) {
        preview->apply(look);
    }
}

} // namespace kelvane
