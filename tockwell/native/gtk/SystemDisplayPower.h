// The display's power state on this desktop: user activity through the desktop layer, and
// an idle inhibitor held by a detached child.
#pragma once

#include "tockwell/native/CommandServices.h"

namespace tockwell {

class SystemDisplayPower final : public DisplayPower {
public:
    std::expected<void, std::string> wakeDisplay() override;
    std::expected<void, std::string> keepDisplayAwake(std::uint64_t seconds) override;
};

} // namespace tockwell
