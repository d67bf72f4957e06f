// The desklets: small windows on the desktop that show facts, load and the next alarm.
#pragma once

namespace kelvane {

class DeskletsPart {
public:
    virtual ~DeskletsPart() = default;
    // Opens the desklets that were on at the last run.
    virtual void start() = 0;
    // The screens changed: every desklet stays on a screen that exists.
    virtual void updateWindows() = 0;
};

class NoDesklets final : public DeskletsPart {
public:
    void start() override {}
    void updateWindows() override {}
};

} // namespace kelvane
