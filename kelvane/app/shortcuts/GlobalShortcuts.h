// Kelvane's two global shortcuts: registered as hot keys with the signature "KLVN" (id 1
// "automatic", id 2 "toggle"), matched in Kelvane's own windows by the local key monitor,
// and recorded anew there. Main thread only.
#pragma once

#include "kelvane/app/control/KelvaneShortcut.h"
#include "kelvane/app/parts/HotKeysPart.h"
#include "platform/core/DefaultsStore.h"
#include "platform/desktop/keys/HotKeyService.h"

#include <vector>

namespace kelvane {

inline constexpr std::uint32_t hotKeySignature = desktop::fourCharacterCode("KLVN");

class GlobalShortcuts final : public HotKeysPart {
public:
    GlobalShortcuts(core::DefaultsStore& defaults, desktop::HotKeyService& service);
    ~GlobalShortcuts() override;
    GlobalShortcuts(const GlobalShortcuts&) = delete;
    GlobalShortcuts& operator=(const GlobalShortcuts&) = delete;

    std::expected<void, core::Error> install(ShortcutActions actions) override;
    void remove() override;
    void registerHotKeys() override;
    void recordShortcut(std::string_view name) override;
    void cancelRecording() override;
    std::optional<std::string> recording() const override { return recordingName; }

private:
    void unregisterHotKeys();
    desktop::EventHandling hotKeyPressed(const desktop::HotKeyIdentity& identity);
    desktop::KeyDisposition keyDown(const desktop::KeyEvent& event);
    desktop::KeyDisposition matchShortcuts(const desktop::KeyEvent& event);
    desktop::KeyDisposition recordKey(const desktop::KeyEvent& event);
    // Ends the recording with the new shortcut stored (none switches it off).
    void finishRecording(const std::optional<KelvaneShortcut>& shortcut, const std::string& status);
    void refuse(const std::string& status);
    void showStatus(const std::string& text);
    void textsChanged();

    core::DefaultsStore& defaults;
    desktop::HotKeyService& service;
    ShortcutActions actions;
    bool handlerInstalled = false;
    std::vector<desktop::HotKeyReference> hotKeys;
    std::optional<std::string> recordingName;
};

} // namespace kelvane
