// The product's walk part: every walk is a DrawnWalk that paints the man, the dog, the sled
// and the reindeer from the bundle's pictures, shared by all scenes and fetched only when a
// walk is made.
#pragma once

#include "kelvane/app/parts/WalkPart.h"
#include "kelvane/scene/drawing/WalkSprites.h"

#include <functional>
#include <memory>

namespace kelvane {

class SpriteWalkPart final : public WalkPart {
public:
    using SpriteSource = std::function<std::shared_ptr<const WalkSprites>()>;

    // Missing sprites (a null result) leave the figures undrawn; the prints still appear.
    explicit SpriteWalkPart(SpriteSource sprites);

    std::shared_ptr<SceneWalk> makeWalk() override;
    void setTravellers(SceneWalk& walk, Travellers travellers) override;

private:
    SpriteSource sprites;
};

} // namespace kelvane
