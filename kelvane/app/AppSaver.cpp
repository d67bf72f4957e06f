// App: the screen saver's settings and its preview window.
#include "kelvane/app/App.h"
#include "kelvane/scene/WallpaperGeometry.h"
#include "kelvane/shared/KelvaneWalkSettings.h"

namespace kelvane {

// A failed install is reported and changes nothing else.
void App::installSaver() {
    if (const auto installed = parts.saver->installBundled(); !installed) {
        message.show(kelvaneText("Bildschirmschoner konnte nicht installiert werden: ",
                                 "Could not install the screen saver: ") +
                     installed.error().message);
    }
}

// The settings open also after a failed install: the saver may be installed from before.
void App::openSaverSettings() {
    installSaver();
    if (const auto opened = parts.saver->openSettings(); !opened) {
        message.show(opened.error().message);
    }
}

void App::changeSaverClock(OnOff on) {
    storeSaverSwitch(KelvaneWalkSettings::clockKey, on);
}

// A switch that cannot be stored still applies for this run; the status line says why.
void App::storeSaverSwitch(const char* key, OnOff on) {
    if (auto stored = services.defaults.set(key, on == OnOff::on); !stored) {
        message.show(kelvaneText("Einstellung konnte nicht gespeichert werden: ",
                                 "Could not store the setting: ") +
                     stored.error().message);
    }
    parts.saver->syncSettings();
}

void App::showPreview() {
    parts.saver->showPreview(previewLook(weatherControl.options()));
}

SaverPreviewLook App::previewLook(const WeatherOptions& options) const {
    return {.options = options, .christmas = christmasSeason(services.now())};
}

} // namespace kelvane
