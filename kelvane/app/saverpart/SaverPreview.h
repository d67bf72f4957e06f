// The window in which Kelvane previews its screen saver: the saver-mode scene at 860 × 360
// points, snowing for as long as the window exists.
#pragma once

#include "kelvane/app/parts/SaverPart.h"
#include "kelvane/shared/KelvaneWalkSettings.h"

namespace kelvane {

class SaverPreview {
public:
    virtual ~SaverPreview() = default;
    // Brings the window to the front, also after it was closed.
    virtual void present() = 0;
    virtual void apply(const SaverPreviewLook& look) = 0;
    virtual void apply(const KelvaneWalkSettings& settings) = 0;
};

} // namespace kelvane
