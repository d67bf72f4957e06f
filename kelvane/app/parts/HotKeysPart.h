// The global shortcuts that toggle the weather from any program, and their recording from
// the settings window.
#pragma once

#include "platform/core/Error.h"

#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

// What the shortcuts do and where they report.
struct ShortcutActions {
    std::function<void()> toggleAutomatic;
    std::function<void()> toggleWeather;
    std::function<void(const std::string& text)> showStatus;
    // A shortcut or the recording changed: the menu and the settings show them anew.
    std::function<void()> textsChanged;
};

class HotKeysPart {
public:
    virtual ~HotKeysPart() = default;
    // Installs the key handler and the monitor of Kelvane's own windows and registers the
    // stored shortcuts; fails when the handler cannot be installed (the monitor still works
    // then; a shortcut that cannot be registered is reported on its own).
    virtual std::expected<void, core::Error> install(ShortcutActions actions) = 0;
    virtual void remove() = 0;
    // Registers the stored shortcuts anew, reporting those that fail in the current language.
    virtual void registerHotKeys() = 0;
    // A shortcut button of the settings: records that shortcut, or cancels when it is
    // already being recorded.
    virtual void recordShortcut(std::string_view name) = 0;
    virtual void cancelRecording() = 0;
    // The name of the shortcut being recorded.
    virtual std::optional<std::string> recording() const = 0;
};

class NoHotKeys final : public HotKeysPart {
public:
    std::expected<void, core::Error> install(ShortcutActions) override { return {}; }
    void remove() override {}
    void registerHotKeys() override {}
    void recordShortcut(std::string_view) override {}
    void cancelRecording() override {}
    std::optional<std::string> recording() const override { return std::nullopt; }
};

} // namespace kelvane
