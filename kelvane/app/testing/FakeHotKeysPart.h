// Global shortcuts whose installation a test lets succeed or fail; it keeps the actions App
// handed over, so a test can press a shortcut.
#pragma once

#include "kelvane/app/parts/HotKeysPart.h"

namespace kelvane::testing {

class FakeHotKeysPart final : public HotKeysPart {
public:
    std::expected<void, core::Error> install(ShortcutActions given) override {
        ++installs;
        actions = std::move(given);
        return installResult;
    }
    void remove() override { ++removals; }
    void registerHotKeys() override { ++registrations; }
    void recordShortcut(std::string_view name) override { recorded = std::string(name); }
    void cancelRecording() override { recorded.reset(); }
    std::optional<std::string> recording() const override { return recorded; }

    int installs = 0;
    int removals = 0;
    int registrations = 0;
    std::optional<std::string> recorded;
    ShortcutActions actions;
    std::expected<void, core::Error> installResult;
};

} // namespace kelvane::testing
