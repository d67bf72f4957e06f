// The walker, the dog and the sled that cross the application's own wallpapers: a new walk
// for a scene, and which travellers it sends.
#pragma once

#include "kelvane/scene/SceneWalk.h"

#include <memory>

namespace kelvane {

enum class Travellers { walkers, sled, walkersAndSled };

class WalkPart {
public:
    virtual ~WalkPart() = default;
    // Empty where the walk cannot be made (its pictures are missing).
    virtual std::shared_ptr<SceneWalk> makeWalk() = 0;
    virtual void setTravellers(SceneWalk& walk, Travellers travellers) = 0;
};

// A build without the walk: no scene ever gets one.
class NoWalk final : public WalkPart {
public:
    std::shared_ptr<SceneWalk> makeWalk() override { return nullptr; }
    void setTravellers(SceneWalk&, Travellers) override {}
};

} // namespace kelvane
