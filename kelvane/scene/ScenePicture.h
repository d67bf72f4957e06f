// A picture the scene refers to without knowing how it is stored; drawing code supplies the
// concrete kind (a decoded image) and reads it back from its own subclass.
#pragma once

#include "platform/core/Geometry.h"

namespace kelvane {

class ScenePicture {
public:
    virtual ~ScenePicture() = default;
    // Size in points (pixel-independent).
    virtual core::Size size() const = 0;
};

} // namespace kelvane
