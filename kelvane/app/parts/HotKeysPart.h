// The global shortcuts that toggle the weather from any program.
#pragma once

#include "platform/core/Error.h"

#include <expected>

namespace kelvane {

class HotKeysPart {
public:
    virtual ~HotKeysPart() = default;
    // Installs the key handler and registers the stored shortcuts; fails when the handler
    // cannot be installed (a shortcut that cannot be registered is reported on its own).
    virtual std::expected<void, core::Error> install() = 0;
    virtual void remove() = 0;
};

class NoHotKeys final : public HotKeysPart {
public:
    std::expected<void, core::Error> install() override { return {}; }
    void remove() override {}
};

} // namespace kelvane
