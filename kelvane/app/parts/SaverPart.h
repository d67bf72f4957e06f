// The companion screen saver: kept installed and in step with the walk settings.
#pragma once

#include "platform/core/Error.h"

#include <expected>

namespace kelvane {

class SaverPart {
public:
    virtual ~SaverPart() = default;
    // Announces the walk settings to a running saver.
    virtual void syncSettings() = 0;
    // Installs the bundled saver, or updates an older installed one.
    virtual std::expected<void, core::Error> installBundled() = 0;
};

class NoSaver final : public SaverPart {
public:
    void syncSettings() override {}
    std::expected<void, core::Error> installBundled() override { return {}; }
};

} // namespace kelvane
