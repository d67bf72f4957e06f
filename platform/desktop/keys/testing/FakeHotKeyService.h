// Hot keys in memory: a test registers combinations, lets some be held by "another program",
// presses hot keys and types into the program's own windows.
#pragma once

#include "platform/desktop/keys/HotKeyService.h"

#include <map>
#include <optional>
#include <vector>

namespace desktop::testing {

class FakeHotKeyService final : public HotKeyService {
public:
    std::expected<void, core::Error> installHandler(HotKeyHandler newHandler) override {
        if (!handlerAvailable) {
            return core::failure("no hot keys here");
        }
        handler = std::move(newHandler);
        return {};
    }
    void removeHandler() override {
        handler = {};
        registered.clear();
    }
    std::expected<HotKeyReference, core::Error>
    registerHotKey(const HotKeyCombination& combination, const HotKeyIdentity& identity) override {
        for (const HotKeyCombination& taken : heldElsewhere) {
            if (taken == combination) {
                return core::failure("another program holds the combination");
            }
        }
        registered.emplace(nextReference, Registered{combination, identity});
        return nextReference++;
    }
    void unregisterHotKey(HotKeyReference reference) override { registered.erase(reference); }
    void setLocalMonitor(LocalKeyMonitor newMonitor) override { monitor = std::move(newMonitor); }
    void beep() override { ++beeps; }

    // What a press of that combination anywhere on the desktop does.
    std::optional<EventHandling> press(const HotKeyCombination& combination) {
        for (const auto& [reference, entry] : registered) {
            if (entry.combination == combination) {
                return handler(entry.identity);
            }
        }
        return std::nullopt;
    }
    EventHandling deliver(const HotKeyIdentity& identity) { return handler(identity); }
    // A key press in one of the program's windows: true when the monitor swallowed it.
    bool type(const KeyEvent& event) {
        return monitor.keyDown && monitor.keyDown(event) == KeyDisposition::swallow;
    }
    void loseFocus() {
        if (monitor.focusLost) {
            monitor.focusLost();
        }
    }
    std::vector<HotKeyCombination> registeredCombinations() const {
        std::vector<HotKeyCombination> combinations;
        for (const auto& [reference, entry] : registered) {
            combinations.push_back(entry.combination);
        }
        return combinations;
    }
    bool hasHandler() const { return bool(handler); }
    bool hasMonitor() const { return bool(monitor.keyDown); }

    bool handlerAvailable = true;
    std::vector<HotKeyCombination> heldElsewhere;
    int beeps = 0;

private:
    struct Registered {
        HotKeyCombination combination;
        HotKeyIdentity identity;
    };

    HotKeyHandler handler;
    LocalKeyMonitor monitor;
    std::map<HotKeyReference, Registered> registered;
    HotKeyReference nextReference = 1;
};

} // namespace desktop::testing
