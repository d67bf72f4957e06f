/*
 * Loads the four pictures of the walk from the bundle and shares one set among its users. A
 * picture that is missing or unreadable is logged and left null, without keeping the others from
 * loading, so users must check each one.
 */
#include "kelvane/scene/drawing/WalkSprites.h"

#include "platform/core/Log.h"

namespace kelvane {
namespace {

std::shared_ptr<const CairoPicture> loadSprite(const core::Bundle& bundle, const char* name) {
    const std::optional<std::filesystem::path> file = bundle.resource(name, "png");
    if (!file) {
        core::logError(std::string("the picture ") + name + ".png is missing from " +
                       bundle.resourcesFolder().string() + "; it is not drawn");
        return nullptr;
    }
    auto picture = CairoPicture::load(*file);
    if (!picture) {
        core::logError(std::string(name) + " is not drawn: " + picture.error().message);
        return nullptr;
    }
    return *picture;
}

} // namespace

std::shared_ptr<const WalkSprites> WalkSprites::load(const core::Bundle& bundle) {
    return std::make_shared<const WalkSprites>(WalkSprites{
        .man = loadSprite(bundle, "Kelvane-Walk-Man"),
        .dog = loadSprite(bundle, "Kelvane-Walk-Dog"),
        .sled = loadSprite(bundle, "Kelvane-Sled"),
        .reindeer = loadSprite(bundle, "Kelvane-Sled-Reindeer"),
    });
}

std::shared_ptr<const WalkSprites> WalkSprites::shared(const core::Bundle& bundle) {
    // A weak pointer lets the pictures be freed once the last user drops them; the next call loads
    // them again. While a set is held, the bundle argument is not looked at.
    static std::weak_ptr<const WalkSprites> held;
    std::shared_ptr<const WalkSprites> sprites = held.lock();
    if (!sprites) {
        sprites = load(bundle);
        held = sprites;
    }
    return sprites;
}

} // namespace kelvane
