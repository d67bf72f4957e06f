#!/usr/bin/python3
"""gnome-remote-input: keys and clicks on a GNOME Shell desktop, through the shell's
remote-desktop interface on the session bus (there, synthetic X input from another X client
does not reach the windows).

  gnome-remote-input key NAME...           key names as X spells them (Escape, Return)
  gnome-remote-input click X Y [BUTTON]    a click at a point of the desktop; BUTTON 1 or 3
"""
import sys
import time

import gi

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, Gio, GLib  # noqa: E402

SERVICE = "org.gnome.Mutter.RemoteDesktop"
SESSION = SERVICE + ".Session"
# evdev button codes
BUTTONS = {"1": 0x110, "3": 0x111}


def call(bus, path, interface, method, arguments=None):
    return bus.call_sync(SERVICE, path, interface, method, arguments, None,
                         Gio.DBusCallFlags.NONE, 5000, None)


def keys(bus, session, names):
    for name in names:
        keysym = Gdk.keyval_from_name(name)
        if keysym == 0 or keysym == 0xFFFFFF:
            sys.exit(f"gnome-remote-input: unknown key {name}")
        for pressed in (True, False):
            call(bus, session, SESSION, "NotifyKeyboardKeysym",
                 GLib.Variant("(ub)", (keysym, pressed)))


# Without a screen-cast stream the pointer moves only relative to where it is: first into the
# top left corner, where it stops, then to the point. The window beneath learns that the
# pointer entered it a moment after it got there.
def click(bus, session, x, y, button):
    for dx, dy in ((-100000.0, -100000.0), (float(x), float(y))):
        call(bus, session, SESSION, "NotifyPointerMotionRelative", GLib.Variant("(dd)", (dx, dy)))
    time.sleep(0.3)
    for pressed in (True, False):
        call(bus, session, SESSION, "NotifyPointerButton",
             GLib.Variant("(ib)", (BUTTONS[button], pressed)))
        time.sleep(0.1)


def main(arguments):
    if len(arguments) >= 2 and arguments[0] == "key":
        action = lambda bus, session: keys(bus, session, arguments[1:])  # noqa: E731
    elif len(arguments) in (3, 4) and arguments[0] == "click" and \
            (len(arguments) == 3 or arguments[3] in BUTTONS):
        button = arguments[3] if len(arguments) == 4 else "1"
        action = lambda bus, session: click(bus, session, int(arguments[1]),  # noqa: E731
                                            int(arguments[2]), button)
    else:
        sys.exit(__doc__)
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    session = call(bus, "/org/gnome/Mutter/RemoteDesktop", SERVICE, "CreateSession").unpack()[0]
    call(bus, session, SESSION, "Start")
    try:
        action(bus, session)
    finally:
        call(bus, session, SESSION, "Stop")


if __name__ == "__main__":
    main(sys.argv[1:])
