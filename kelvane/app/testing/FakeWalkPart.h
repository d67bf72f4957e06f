// A walk part whose walks a test makes, noting the travellers App sends.
#pragma once

#include "kelvane/app/parts/WalkPart.h"

#include <functional>
#include <vector>

namespace kelvane::testing {

class FakeWalkPart final : public WalkPart {
public:
    std::shared_ptr<SceneWalk> makeWalk() override { return walks ? walks() : nullptr; }
    void setTravellers(SceneWalk&, Travellers travellers) override { sent.push_back(travellers); }

    // Empty: no walk can be made.
    std::function<std::shared_ptr<SceneWalk>()> walks;
    std::vector<Travellers> sent;
};

// A walk that stays where it is, for tests that only ask whether a scene has one.
inline std::shared_ptr<SceneWalk> standingWalk() {
    struct StandingWalk final : SceneWalk {
        void advance(double, double, double) override {}
        bool isMoving() const override { return false; }
    };
    return std::make_shared<StandingWalk>();
}

} // namespace kelvane::testing
