// The overlay's view: draws a scene into its window with a scene renderer of its own, so
// that each window keeps the sprites and resized clouds prepared for its size.
#pragma once

#include "kelvane/app/AppServices.h"

namespace kelvane {

SceneDrawer makeSceneView();

} // namespace kelvane
