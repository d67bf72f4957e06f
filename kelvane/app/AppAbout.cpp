// App: the About & license alert.
#include "kelvane/app/App.h"
#include "kelvane/app/control/AboutContent.h"

namespace kelvane {

void App::showLicense() {
    if (!services.runAlert) {
        return;
    }
    // Finding the bundle can fail, and the result goes on unchecked, so dealing with a missing
    // bundle is left to aboutContent.
    const AboutContent content = aboutContent(core::Bundle::main());
    services.runAlert(desktop::TextAlert{
        .heading = content.title,
        .informative = content.copyright,
        .text = content.licenseText,
        .textAccessibleName = content.licenseAccessibleName,
    });
}

} // namespace kelvane
