// A login item in memory: a test sets its status and lets changes succeed or fail; it counts
// how often App reads the status.
#pragma once

#include "kelvane/app/parts/LoginItemPart.h"

namespace kelvane::testing {

class FakeLoginItemPart final : public LoginItemPart {
public:
    LoginItemStatus status() const override {
        ++statusReads;
        return current;
    }
    std::expected<void, core::Error> registerItem() override {
        if (changeResult) {
            current = LoginItemStatus::enabled;
        }
        return changeResult;
    }
    std::expected<void, core::Error> unregisterItem() override {
        if (changeResult) {
            current = LoginItemStatus::notRegistered;
        }
        return changeResult;
    }

    LoginItemStatus current = LoginItemStatus::notRegistered;
    std::expected<void, core::Error> changeResult;
    mutable int statusReads = 0;
};

} // namespace kelvane::testing
