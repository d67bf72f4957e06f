// Global shortcuts whose installation a test lets succeed or fail.
#pragma once

#include "kelvane/app/parts/HotKeysPart.h"

namespace kelvane::testing {

class FakeHotKeysPart final : public HotKeysPart {
public:
    std::expected<void, core::Error> install() override {
        ++installs;
        return installResult;
    }
    void remove() override { ++removals; }

    int installs = 0;
    int removals = 0;
    std::expected<void, core::Error> installResult;
};

} // namespace kelvane::testing
