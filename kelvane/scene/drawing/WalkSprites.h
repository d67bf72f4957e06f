// The walk's four pictures from the bundle: the man's and the dog's animation atlases, the
// sled and the reindeer's atlas. Loaded when a walk starts and shared by every walk; released
// with the last walk (some 14 MB decoded), so that a desktop without the walk does not hold
// them. A missing or unreadable picture is logged when loaded and simply not drawn.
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
    // Loaded from the bundle when no walk holds them, else the ones held.
    static std::shared_ptr<const WalkSprites> shared(const core::Bundle& bundle);
};

} // namespace kelvane
