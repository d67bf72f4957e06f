// A screen saver part whose installation a test lets succeed or fail.
#pragma once

#include "kelvane/app/parts/SaverPart.h"

namespace kelvane::testing {

class FakeSaverPart final : public SaverPart {
public:
    void syncSettings() override { ++syncs; }
    std::expected<void, core::Error> installBundled() override {
        ++installs;
        return installResult;
    }

    int syncs = 0;
    int installs = 0;
    std::expected<void, core::Error> installResult;
};

} // namespace kelvane::testing
