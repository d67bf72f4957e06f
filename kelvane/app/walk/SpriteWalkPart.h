// The product's walk part: every walk is a DrawnWalk that paints the man, the dog, the sled
// and the reindeer from the bundle's pictures, shared by all scenes.
#pragma once

#include "kelvane/app/parts/WalkPart.h"
#include "kelvane/scene/drawing/WalkSprites.h"

#include <memory>

namespace kelvane {

class SpriteWalkPart final : public WalkPart {
public:
    // Missing sprites leave the figures undrawn; the prints still appear.
    explicit SpriteWalkPart(std::shared_ptr<const WalkSprites> sprites);

    std::shared_ptr<SceneWalk> makeWalk() override;
    void setTravellers(SceneWalk& walk, Travellers travellers) override;

private:
    std::shared_ptr<const WalkSprites> sprites;
};

} // namespace kelvane
