// Starting Kelvane at login through its login launcher, KelvaneLogin. The state the settings
// show is read again whenever Kelvane becomes active, since the desktop's own start-up
// settings may have changed it.
#pragma once

#include "platform/core/Error.h"

#include <expected>

namespace kelvane {

enum class LoginItemStatus {
    notRegistered, // also when the desktop's start-up settings switched it off
    enabled,
    notFound, // the launcher is missing from Kelvane's bundle
};

class LoginItemPart {
public:
    virtual ~LoginItemPart() = default;
    virtual LoginItemStatus status() const = 0;
    virtual std::expected<void, core::Error> registerItem() = 0;
    virtual std::expected<void, core::Error> unregisterItem() = 0;
};

// A build without the launcher.
class NoLoginItem final : public LoginItemPart {
public:
    LoginItemStatus status() const override { return LoginItemStatus::notFound; }
    std::expected<void, core::Error> registerItem() override {
        return core::failure("this build cannot start Kelvane at login");
    }
    std::expected<void, core::Error> unregisterItem() override { return {}; }
};

} // namespace kelvane
