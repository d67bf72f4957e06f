// Hot keys on X11: each combination is grabbed on the root window (XGrabKey) once for every
// CapsLock/NumLock state, so it works whichever lock is on; a grab another client holds
// (BadAccess) fails the registration. Grabs follow keyboard mapping changes. The local
// monitor sees GDK's key events of this program's windows before GTK does.
#pragma once

#include "platform/desktop/keys/HotKeyService.h"
#include "platform/desktop/keys/X11KeyboardMap.h"

#include <gdk/gdk.h>
#include <map>
#include <optional>

union _XEvent;

namespace desktop {

class X11HotKeyService final : public HotKeyService {
public:
    explicit X11HotKeyService(GdkDisplay* display);
    ~X11HotKeyService() override;
    X11HotKeyService(const X11HotKeyService&) = delete;
    X11HotKeyService& operator=(const X11HotKeyService&) = delete;

    std::expected<void, core::Error> installHandler(HotKeyHandler handler) override;
    void removeHandler() override;
    std::expected<HotKeyReference, core::Error>
    registerHotKey(const HotKeyCombination& combination, const HotKeyIdentity& identity) override;
    void unregisterHotKey(HotKeyReference reference) override;
    void setLocalMonitor(LocalKeyMonitor monitor) override;
    void beep() override;

private:
    struct Grab {
        unsigned keycode = 0;
        unsigned modifiers = 0;
    };
    struct Registration {
        HotKeyCombination combination;
        HotKeyIdentity identity;
        std::optional<Grab> grab; // none while the current keyboard cannot grab it
    };

    const X11KeyboardMap* keyboard();
    std::expected<Grab, core::Error> grab(const HotKeyCombination& combination);
    void ungrab(const Grab& grab);
    void keyboardChanged();
    GdkFilterReturn rootEvent(const _XEvent& event);
    void localEvent(GdkEvent* event);
    static GdkFilterReturn rootFilter(GdkXEvent* event, GdkEvent*, gpointer self);
    static void eventHandler(GdkEvent* event, gpointer self);
    static void keysChanged(GdkKeymap*, gpointer self);

    GdkDisplay* display;
    _XDisplay* xDisplay = nullptr;
    std::optional<X11KeyboardMap> keyboardMap;
    HotKeyHandler handler;
    LocalKeyMonitor monitor;
    std::map<HotKeyReference, Registration> registrations;
    HotKeyReference nextReference = 1;
    gulong keysChangedSignal = 0;
    unsigned heldHotKeycode = 0; // a grabbed key held down repeats; it fires once
    unsigned heldLocalKeycode = 0;
};

} // namespace desktop
