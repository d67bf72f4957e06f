// A login item that counts how often App reads its state again.
#pragma once

#include "kelvane/app/parts/LoginItemPart.h"

namespace kelvane::testing {

class FakeLoginItemPart final : public LoginItemPart {
public:
    void refreshStatus() override { ++refreshes; }

    int refreshes = 0;
};

} // namespace kelvane::testing
