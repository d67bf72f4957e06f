// Desklets that count when App starts them and when the screens change.
#pragma once

#include "kelvane/app/parts/DeskletsPart.h"

namespace kelvane::testing {

class FakeDeskletsPart final : public DeskletsPart {
public:
    void start() override { ++starts; }
    void updateWindows() override { ++updates; }

    int starts = 0;
    int updates = 0;
};

} // namespace kelvane::testing
