/*
 * Brings global and window-local key presses on X11 to two callbacks. For global keys, a filter on
 * GDK's root window hands raw X events to rootEvent, which matches them against the grabs in the
 * registrations and calls the handler. For local keys, setLocalMonitor puts localEvent in the
 * place of GTK's event handler, and localEvent passes on to GTK what the monitor does not swallow.
 * Both paths share one keyboard map, read on first use and dropped when GDK reports changed keys.
 * A combination can be registered only while a handler is installed.
 */
#include "platform/desktop/keys/X11HotKeyService.h"

#include "platform/core/Log.h"

#include <X11/XKBlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace desktop {
namespace {

// GTK's own event handler, which the local monitor stands in front of.
void gtkHandlesEvent(GdkEvent* event, gpointer) {
    gtk_main_do_event(event);
}

} // namespace

X11HotKeyService::X11HotKeyService(GdkDisplay* gdkDisplay) : display(gdkDisplay) {
    // On another kind of display, such as Wayland's, xDisplay stays null; keyboard() then returns
    // null and installHandler fails with an error.
    if (GDK_IS_X11_DISPLAY(display)) {
        xDisplay = GDK_DISPLAY_XDISPLAY(display);
    }
}

X11HotKeyService::~X11HotKeyService() {
    // GDK holds this object as a raw pointer for its event handler, filter and signal, so all
    // three must be gone before the members are.
    setLocalMonitor({});
    removeHandler();
}

// The pointer leads into the optional member, so it is valid only until keyboardChanged resets the
// map. A failed read is not remembered: the next call tries again.
const X11KeyboardMap* X11HotKeyService::keyboard() {
    if (!keyboardMap && xDisplay) {
        auto read = X11KeyboardMap::read(xDisplay);
        if (!read) {
            core::logWarning("The keyboard cannot be read: " + read.error().message);
            return nullptr;
        }
        keyboardMap.emplace(std::move(*read));
    }
    return keyboardMap ? &*keyboardMap : nullptr;
}

std::expected<void, core::Error> X11HotKeyService::installHandler(HotKeyHandler newHandler) {
    if (!xDisplay) {
        return core::failure("global shortcuts need an X11 display");
    }
    if (!keyboard()) {
        return core::failure("the X server's keyboard cannot be read");
    }
    // The filter and the signal are connected once; a second install only replaces the handler and
    // keeps the registrations.
    if (!handler) {
        gdk_window_add_filter(gdk_get_default_root_window(), rootFilter, this);
        keysChangedSignal = g_signal_connect(gdk_keymap_get_for_display(display), "keys-changed",
                                             G_CALLBACK(keysChanged), this);
    }
    handler = std::move(newHandler);
    return {};
}

void X11HotKeyService::removeHandler() {
    if (!handler) {
        return;
    }
    // unregisterHotKey erases the entry, so the loop takes the first one anew each time instead of
    // holding an iterator. It runs while the map is still at hand to release the grabs.
    while (!registrations.empty()) {
        unregisterHotKey(registrations.begin()->first);
    }
    gdk_window_remove_filter(gdk_get_default_root_window(), rootFilter, this);
    g_clear_signal_handler(&keysChangedSignal, gdk_keymap_get_for_display(display));
    handler = {};
}

std::expected<HotKeyReference, core::Error>
X11HotKeyService::registerHotKey(const HotKeyCombination& combination,
                                 const HotKeyIdentity& identity) {
    if (!handler) {
        return core::failure("no hot-key handler is installed");
    }
    // The grab comes first, so a refused combination leaves no entry behind and uses up no
    // reference.
    auto grabbed = grab(combination);
    if (!grabbed) {
        return std::unexpected(grabbed.error());
    }
    const HotKeyReference reference = nextReference++;
    registrations.emplace(reference, Registration{combination, identity, *grabbed});
    return reference;
}

void X11HotKeyService::unregisterHotKey(HotKeyReference reference) {
    const auto found = registrations.find(reference);
    if (found == registrations.end()) {
        return;
    }
    // The grab is empty when the combination could not be grabbed again after a keyboard change;
    // then there is nothing to release.
    if (found->second.grab) {
        ungrab(*found->second.grab);
    }
    registrations.erase(found);
}

// One grab per lock state; the whole set or nothing. BadAccess, caught by GDK's error trap,
// means that another client holds the combination.
std::expected<X11HotKeyService::Grab, core::Error>
X11HotKeyService::grab(const HotKeyCombination& combination) {
    const X11KeyboardMap* map = keyboard();
    const auto keycode = map ? map->keycode(combination.keyCode) : std::nullopt;
    if (!keycode) {
        return core::failure("the key is not on this keyboard");
    }
    const Grab wanted{*keycode, map->xModifiers(combination.modifiers)};
    const Window root = DefaultRootWindow(xDisplay);
    gdk_x11_display_error_trap_push(display);
    // With Ctrl+Alt as 4 | 8 = 12, CapsLock as 2 and NumLock as 16, the four grabs use the masks
    // 12, 14, 28 and 30. X matches a grab's modifiers exactly, so the plain mask alone would miss
    // a press with a lock on.
    for (const unsigned variant : map->lockVariants()) {
        XGrabKey(xDisplay, int(wanted.keycode), wanted.modifiers | variant, root, False,
                 GrabModeAsync, GrabModeAsync);
    }
    // XGrabKey only queues a request, and errors come back later. The round trip brings them in
    // while the trap is still open.
    XSync(xDisplay, False);
    const int error = gdk_x11_display_error_trap_pop(display);
    if (error != Success) {
        // Some of the lock variants may have been granted before one failed; they are released so
        // that no half-working combination stays grabbed.
        ungrab(wanted);
        return core::failure(error == BadAccess ? "another program holds the combination"
                                                : "the X server refused the grab");
    }
    return wanted;
}

void X11HotKeyService::ungrab(const Grab& grabbed) {
    const X11KeyboardMap* map = keyboard();
    if (!map) {
        return;
    }
    // Releasing a variant that was never granted is no problem here, and errors are dropped
    // without a report.
    gdk_x11_display_error_trap_push(display);
    for (const unsigned variant : map->lockVariants()) {
        XUngrabKey(xDisplay, int(grabbed.keycode), grabbed.modifiers | variant,
                   DefaultRootWindow(xDisplay));
    }
    gdk_x11_display_error_trap_pop_ignored(display);
}

// A new layout or modifier map can put the keys elsewhere: grab every combination anew.
void X11HotKeyService::keyboardChanged() {
    // All old grabs go before any new one is made. Otherwise, if two keys swapped keycodes,
    // releasing the second one's old grab could undo the first one's new grab. The old map must
    // still be in place, since ungrab takes the lock variants from it.
    for (auto& [reference, registration] : registrations) {
        if (registration.grab) {
            ungrab(*registration.grab);
            registration.grab.reset();
        }
    }
    keyboardMap.reset();
    // The first grab reads the new map through keyboard(). An entry that fails keeps its reference
    // with an empty grab and gets another try at the next change.
    for (auto& [reference, registration] : registrations) {
        auto grabbed = grab(registration.combination);
        if (grabbed) {
            registration.grab = *grabbed;
        } else {
            core::logWarning("A shortcut could not be registered again after a keyboard "
                             "change: " +
                             grabbed.error().message);
        }
    }
}

GdkFilterReturn X11HotKeyService::rootEvent(const XEvent& event) {
    if (event.type != KeyPress && event.type != KeyRelease) {
        return GDK_FILTER_CONTINUE;
    }
    const unsigned keycode = event.xkey.keycode;
    if (event.type == KeyRelease) {
        // Only the release of the held key itself clears the mark; letting go of a modifier first
        // leaves it set. Zero means no key, as X keycodes start at 8.
        heldHotKeycode = heldHotKeycode == keycode ? 0 : heldHotKeycode;
        return GDK_FILTER_REMOVE;
    }
    if (heldHotKeycode == keycode) {
        return GDK_FILTER_REMOVE;
    }
    const X11KeyboardMap* map = keyboard();
    if (!map) {
        return GDK_FILTER_CONTINUE;
    }
    // Lock and layout bits are dropped before the comparison. Ctrl+Alt with NumLock on arrives as
    // 4 | 8 | 16 = 28, and masking with 77 (Ctrl, Shift, Alt as 8, Super as 64) leaves 12, the
    // mask stored in the grab.
    const unsigned modifiers = event.xkey.state & map->shortcutModifiers();
    for (const auto& [reference, registration] : registrations) {
        if (registration.grab && registration.grab->keycode == keycode &&
            registration.grab->modifiers == modifiers) {
            // Set before the handler runs, so a repeat that arrives while the handler spins the
            // main loop does not fire again.
            heldHotKeycode = keycode;
            // Copies: the handler may change the registrations, or remove itself, as it runs.
            const HotKeyHandler current = handler;
            const HotKeyIdentity identity = registration.identity;
            if (current(identity) == EventHandling::notHandled) {
                core::logWarning("A hot key was pressed that nobody handles.");
            }
            return GDK_FILTER_REMOVE;
        }
    }
    return GDK_FILTER_CONTINUE;
}

void X11HotKeyService::setLocalMonitor(LocalKeyMonitor newMonitor) {
    // GDK has a single event handler for the whole program, so it is switched only when the
    // monitor goes from empty to set or back. Either callback alone counts as set.
    const bool wasSet = bool(monitor.keyDown) || bool(monitor.focusLost);
    monitor = std::move(newMonitor);
    const bool isSet = bool(monitor.keyDown) || bool(monitor.focusLost);
    if (isSet && !wasSet) {
        gdk_event_handler_set(eventHandler, this, nullptr);
    } else if (!isSet && wasSet) {
        gdk_event_handler_set(gtkHandlesEvent, nullptr, nullptr);
    }
}

void X11HotKeyService::localEvent(GdkEvent* event) {
    if (event->type == GDK_KEY_RELEASE && event->key.hardware_keycode == heldLocalKeycode) {
        heldLocalKeycode = 0;
    }
    if (event->type == GDK_FOCUS_CHANGE && !event->focus_change.in && monitor.focusLost) {
        monitor.focusLost();
    }
    // Without a readable keyboard the press skips the monitor and goes straight to GTK.
    if (event->type == GDK_KEY_PRESS && monitor.keyDown && keyboard()) {
        const unsigned keycode = event->key.hardware_keycode;
        // Compared before the keycode is stored below; the other way round, every press would look
        // like a repeat.
        const KeyRepeat repeat =
            keycode == heldLocalKeycode ? KeyRepeat::repeated : KeyRepeat::firstPress;
        heldLocalKeycode = keycode;
        const KeyEvent key =
            keyboard()->keyEvent(keycode, event->key.state, event->key.group, repeat);
        if (monitor.keyDown(key) == KeyDisposition::swallow) {
            return;
        }
    }
    gtk_main_do_event(event);
}

void X11HotKeyService::beep() {
    gdk_display_beep(display);
}

GdkFilterReturn X11HotKeyService::rootFilter(GdkXEvent* event, GdkEvent*, gpointer self) {
    return static_cast<X11HotKeyService*>(self)->rootEvent(*static_cast<const XEvent*>(event));
}

void X11HotKeyService::eventHandler(GdkEvent* event, gpointer self) {
    static_cast<X11HotKeyService*>(self)->localEvent(event);
}

void X11HotKeyService::keysChanged(GdkKeymap*, gpointer self) {
    static_cast<X11HotKeyService*>(self)->keyboardChanged();
}

} // namespace desktop
