// The walk's four pictures from the bundle: the man's and the dog's animation atlases, the
// sled and the reindeer's atlas. Loaded once per process and shared by every walk; a missing
// or unreadable picture is logged once and simply not drawn.
#pragma once

#include "kelvane/scene/drawing/CairoPicture.h"
#include "platform/core/Bundle.h"

#include <memory>

namespace kelvane {

struct WalkSprites {
    std::shared_ptr<const CairoPicture> man;      // "Kelvane-Walk-Man"
    std::shared_ptr<const CairoPicture> dog;      // "Kelvane-Walk-Dog"
    std::shared_ptr<const CairoPicture> sled;     // "Kelvane-Sled"
    std::shared_ptr<const CairoPicture> reindeer; // "Kelvane-Sled-Reindeer"

    // The pictures of a resources folder, each absent where it cannot be loaded.
    static std::shared_ptr<const WalkSprites> load(const core::Bundle& bundle);
    // Loaded from the bundle at the first call and shared afterwards.
    static std::shared_ptr<const WalkSprites> shared(const core::Bundle& bundle);
};

} // namespace kelvane
