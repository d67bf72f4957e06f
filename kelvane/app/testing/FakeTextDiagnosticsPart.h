// Text diagnostics that note whether App installed them.
#pragma once

#include "kelvane/app/parts/TextDiagnosticsPart.h"

namespace kelvane::testing {

class FakeTextDiagnosticsPart final : public TextDiagnosticsPart {
public:
    void install() override { ++installs; }

    int installs = 0;
};

} // namespace kelvane::testing
