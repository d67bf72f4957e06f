// Records texts that are built from missing or invalid values, when the user asks for it.
#pragma once

namespace kelvane {

class TextDiagnosticsPart {
public:
    virtual ~TextDiagnosticsPart() = default;
    virtual void install() = 0;
};

class NoTextDiagnostics final : public TextDiagnosticsPart {
public:
    void install() override {}
};

} // namespace kelvane
