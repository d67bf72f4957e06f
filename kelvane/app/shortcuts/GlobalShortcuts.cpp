/*
 * Turns the saved shortcuts into actions along two paths: hot keys that the service reports by
 * signature and id, and key presses in Kelvane's own windows that the local monitor hands to
 * keyDown. The defaults store is the single source for both and is read again at each registration
 * and each key press. While recordingName is set, the hot keys are unregistered and the monitor's
 * keys go to the recording instead. Ending a recording, by saving or cancelling, clears
 * recordingName first and then registers the hot keys again and announces the changed texts.
 * install must come first, because registerHotKeys does nothing without an installed handler.
 */
#include "kelvane/app/shortcuts/GlobalShortcuts.h"

#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/Log.h"
#include "platform/desktop/keys/VirtualKeyCodes.h"

#include <algorithm>

namespace kelvane {
namespace {

using desktop::EventHandling;
using desktop::KeyDisposition;
using desktop::KeyEvent;

// The ids are the position in KelvaneShortcut::names plus one, as registerHotKeys assigns them.
// Reordering the names without changing these would swap the two actions.
constexpr std::uint32_t automaticId = 1;
constexpr std::uint32_t toggleId = 2;

std::string joined(const std::vector<std::string>& texts, std::string_view separator) {
    std::string result;
    for (const std::string& text : texts) {
        result += (result.empty() ? "" : std::string(separator)) + text;
    }
    return result;
}

// Calling an empty std::function throws, so an action the owner left out is skipped here.
void call(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

} // namespace

GlobalShortcuts::GlobalShortcuts(core::DefaultsStore& store, desktop::HotKeyService& hotKeyService)
    : defaults(store), service(hotKeyService) {}

// The monitor and the handler hold this object's address, so they have to go before it does. The
// service must therefore outlive this object.
GlobalShortcuts::~GlobalShortcuts() {
    remove();
}

std::expected<void, core::Error> GlobalShortcuts::install(ShortcutActions given) {
    // Stored before anything is registered, because a failed registration below already reports
    // through showStatus.
    actions = std::move(given);
    // Set before the handler and kept if the handler fails: the shortcuts then still work in
    // Kelvane's own windows, though not globally.
    service.setLocalMonitor(desktop::LocalKeyMonitor{
        .keyDown = [this](const KeyEvent& event) { return keyDown(event); },
        .focusLost = [this] { cancelRecording(); },
    });
    auto installed = service.installHandler(
        [this](const desktop::HotKeyIdentity& identity) { return hotKeyPressed(identity); });
    if (!installed) {
        return installed;
    }
    // Must be set before the next call, which returns early without it.
    handlerInstalled = true;
    registerHotKeys();
    return {};
}

// Can be called repeatedly or after a failed install: the hot-key list is then empty and the flag
// keeps removeHandler from running without a handler.
void GlobalShortcuts::remove() {
    service.setLocalMonitor({});
    unregisterHotKeys();
    if (handlerInstalled) {
        service.removeHandler();
        handlerInstalled = false;
    }
}

// Starts from nothing each time, so it can be called after any change without registering a
// combination twice. One refused shortcut does not stop the other.
void GlobalShortcuts::registerHotKeys() {
    unregisterHotKeys();
    if (!handlerInstalled) {
        return;
    }
    std::vector<std::string> failures;
    for (std::size_t index = 0; index < KelvaneShortcut::names.size(); ++index) {
        const auto shortcut = KelvaneShortcut::load(defaults, KelvaneShortcut::names[index]);
        // A shortcut that is switched off is skipped but keeps its place: with "automatic" off,
        // "toggle" still gets id 2.
        if (!shortcut) {
            continue;
        }
        const desktop::HotKeyIdentity identity{hotKeySignature, std::uint32_t(index + 1)};
        auto registered =
            service.registerHotKey({shortcut->keyCode, shortcut->modifiers}, identity);
        if (registered) {
            hotKeys.push_back(*registered);
        } else {
            core::logWarning("Shortcut " + shortcut->title() + ": " + registered.error().message);
            failures.push_back(shortcut->title());
        }
    }
    // All failures share one message, since a second status text would replace the first.
    if (!failures.empty()) {
        const std::string titles = joined(failures, ", ");
        showStatus(kelvaneText(titles + " konnte nicht registriert werden.",
                               "Could not register " + titles + "."));
    }
}

void GlobalShortcuts::unregisterHotKeys() {
    for (const desktop::HotKeyReference reference : hotKeys) {
        service.unregisterHotKey(reference);
    }
    hotKeys.clear();
}

EventHandling GlobalShortcuts::hotKeyPressed(const desktop::HotKeyIdentity& identity) {
    if (identity.signature != hotKeySignature) {
        return EventHandling::notHandled;
    }
    switch (identity.id) {
    case automaticId:
        call(actions.toggleAutomatic);
        return EventHandling::handled;
    case toggleId:
        call(actions.toggleWeather);
        return EventHandling::handled;
    default:
        return EventHandling::notHandled;
    }
}

KeyDisposition GlobalShortcuts::keyDown(const KeyEvent& event) {
    return recordingName ? recordKey(event) : matchShortcuts(event);
}

KeyDisposition GlobalShortcuts::matchShortcuts(const KeyEvent& event) {
    // Must stand in the order of KelvaneShortcut::names, because the loop uses one index for both.
    const std::function<void()>* actionsByName[] = {&actions.toggleAutomatic,
                                                    &actions.toggleWeather};
    for (std::size_t index = 0; index < KelvaneShortcut::names.size(); ++index) {
        const auto shortcut = KelvaneShortcut::load(defaults, KelvaneShortcut::names[index]);
        if (shortcut && shortcut->matches(event)) {
            // A held key acts once, but its repeats are swallowed too, so they don't reach the
            // focused control as typing.
            if (event.repeat == desktop::KeyRepeat::firstPress) {
                call(*actionsByName[index]);
            }
            return KeyDisposition::swallow;
        }
    }
    return KeyDisposition::passOn;
}

KeyDisposition GlobalShortcuts::recordKey(const KeyEvent& event) {
    // Escape and Delete are commands only without modifiers. Control+Escape, for example, goes on
    // to the check below like any other combination.
    if (KelvaneShortcut::modifiersOf(event) == 0) {
        if (event.keyCode == desktop::virtualKey::escape) {
            cancelRecording();
            return KeyDisposition::swallow;
        }
        if (event.keyCode == desktop::virtualKey::deleteKey ||
            event.keyCode == desktop::virtualKey::forwardDelete) {
            finishRecording(std::nullopt,
                            kelvaneText("Kurzbefehl abgeschaltet.", "Shortcut switched off."));
            return KeyDisposition::swallow;
        }
    }
    const auto shortcut = KelvaneShortcut::recorded(event);
    if (!shortcut) {
        refuse(
            kelvaneText("Bitte mit ⌃, ⌥ oder ⌘ kombinieren.", "Combine the key with ⌃, ⌥ or ⌘."));
        return KeyDisposition::swallow;
    }
    // Only the other shortcut is compared, so pressing this shortcut's present combination again
    // is accepted and saved.
    const auto other = KelvaneShortcut::load(defaults, otherShortcutName(*recordingName));
    if (other && other->sameCombination(*shortcut)) {
        refuse(kelvaneText(shortcut->title() + " ist schon vergeben.",
                           shortcut->title() + " is already in use."));
        return KeyDisposition::swallow;
    }
    finishRecording(shortcut, kelvaneText("Kurzbefehl " + shortcut->title() + " gespeichert.",
                                          "Shortcut " + shortcut->title() + " saved."));
    return KeyDisposition::swallow;
}

void GlobalShortcuts::finishRecording(const std::optional<KelvaneShortcut>& shortcut,
                                      const std::string& status) {
    // A failed write is logged by the store and the shortcut stays in memory for this run.
    (void)KelvaneShortcut::save(defaults, shortcut, *recordingName);
    // Cleared only after save has used the name, and before textsChanged, so that whoever asks
    // recording() then finds none. The status comes before the registration, so a failure to
    // register replaces the "saved" text instead of being hidden by it.
    recordingName.reset();
    showStatus(status);
    registerHotKeys();
    textsChanged();
}

// The recording goes on.
void GlobalShortcuts::refuse(const std::string& status) {
    service.beep();
    showStatus(status);
}

void GlobalShortcuts::recordShortcut(std::string_view name) {
    // An unknown name leaves a running recording as it is.
    if (std::ranges::find(KelvaneShortcut::names, name) == KelvaneShortcut::names.end()) {
        core::logWarning("No shortcut is called " + std::string(name) + ".");
        return;
    }
    // The button that started the recording also ends it.
    if (recordingName == name) {
        cancelRecording();
        return;
    }
    // A recording of the other shortcut is simply replaced; its stored combination is untouched,
    // as nothing is saved before a valid key arrives.
    recordingName = std::string(name);
    // The combination must reach the monitor, not fire as a hot key.
    unregisterHotKeys();
    textsChanged();
    showStatus(kelvaneText("Neue Kombination drücken. Entf schaltet ab, Esc bricht ab.",
                           "Press the new combination. Delete switches it off, Esc cancels."));
}

void GlobalShortcuts::cancelRecording() {
    if (!recordingName) {
        return;
    }
    recordingName.reset();
    // Emptied before registering, so that a registration failure stays readable.
    showStatus("");
    registerHotKeys();
    textsChanged();
}

void GlobalShortcuts::showStatus(const std::string& text) {
    if (actions.showStatus) {
        actions.showStatus(text);
    }
}

void GlobalShortcuts::textsChanged() {
    call(actions.textsChanged);
}

} // namespace kelvane
