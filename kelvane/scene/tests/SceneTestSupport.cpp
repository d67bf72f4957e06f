/*
 * Builds a 4 by 4 cloud texture from sixteen bytes of 255, a new object per call.
 */
#include "kelvane/scene/tests/SceneTestSupport.h"

namespace kelvane::testing {

std::shared_ptr<const CloudTexture> opaqueCloudTexture() {
    static const std::vector<std::uint8_t> bytes(4 * 4, 255);
    return std::make_shared<const CloudTexture>(
        CloudTexture::make({4, 4, 4, bytes}, nullptr).value());
}

} // namespace kelvane::testing
