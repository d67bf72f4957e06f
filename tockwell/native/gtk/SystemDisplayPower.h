// The display's power state on this desktop: waking the screen through what the desktop
// offers (GNOME's and the freedesktop screen saver services, the X server on X11) and one
// keep-awake lock from the desktop's or the system's inhibitor service.
#pragma once

#include "tockwell/native/CommandServices.h"
#include "tockwell/native/KeepAwake.h"

namespace tockwell {

class SystemDisplayPower final : public DisplayPower {
public:
    SystemDisplayPower();

    std::expected<void, std::string> wakeDisplay() override;
    KeepAwakeStatus setKeepAwake(bool wanted) override;

private:
    KeepAwake keepAwake;
};

} // namespace tockwell
