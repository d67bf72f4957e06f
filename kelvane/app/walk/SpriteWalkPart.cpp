/*
 * Makes walks from a sprite source and sets who travels in them.
 */
#include "kelvane/app/walk/SpriteWalkPart.h"

#include "kelvane/scene/drawing/DrawnWalk.h"

#include <cassert>

namespace kelvane {

SpriteWalkPart::SpriteWalkPart(SpriteSource walkSprites) : sprites(std::move(walkSprites)) {}

std::shared_ptr<SceneWalk> SpriteWalkPart::makeWalk() {
    return std::make_shared<DrawnWalk>(sprites());
}

void SpriteWalkPart::setTravellers(SceneWalk& walk, Travellers travellers) {
    // Scenes only hold walks this part made.
    auto* kelvaneWalk = dynamic_cast<KelvaneWalk*>(&walk);
    assert(kelvaneWalk);
    if (!kelvaneWalk) {
        return;
    }
    // Walkers gives (true, false), sled gives (false, true), and any other value turns both on.
    kelvaneWalk->setTravellers(travellers != Travellers::sled, travellers != Travellers::walkers);
}

} // namespace kelvane
