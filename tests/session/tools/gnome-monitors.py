#!/usr/bin/python3
"""gnome-monitors: switches a monitor of a GNOME Shell desktop off and on again through the
shell's display configuration interface on the session bus, as unplugging and plugging it
back does.

  gnome-monitors off CONNECTOR    the others keep their places
  gnome-monitors on               every monitor side by side again, the first one primary
"""
import sys

from gi.repository import Gio, GLib

SERVICE = "org.gnome.Mutter.DisplayConfig"
PATH = "/org/gnome/Mutter/DisplayConfig"
TEMPORARY = 1


def call(bus, method, arguments=None):
    return bus.call_sync(SERVICE, PATH, SERVICE, method, arguments, None,
                         Gio.DBusCallFlags.NONE, 10000, None).unpack()


def current_mode(monitor):
    modes = monitor[1]
    for mode in modes:
        if mode[6].get("is-current"):
            return mode
    return next(mode for mode in modes if mode[6].get("is-preferred"))


def apply(bus, serial, logical_monitors):
    call(bus, "ApplyMonitorsConfig",
         GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})", (serial, TEMPORARY, logical_monitors, {})))


def main(arguments):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    serial, monitors, logical, _ = call(bus, "GetCurrentState")
    if len(arguments) == 2 and arguments[0] == "off":
        kept = [(x, y, scale, transform, primary, [(spec[0], current_mode(m)[0], {})
                                                   for spec in specs
                                                   for m in monitors if m[0] == spec])
                for x, y, scale, transform, primary, specs, _ in logical
                if all(spec[0] != arguments[1] for spec in specs)]
        if len(kept) == len(logical):
            sys.exit(f"gnome-monitors: no monitor {arguments[1]} is on")
        apply(bus, serial, kept)
    elif len(arguments) == 1 and arguments[0] == "on":
        x = 0
        layout = []
        for index, monitor in enumerate(monitors):
            mode = current_mode(monitor)
            layout.append((x, 0, 1.0, 0, index == 0, [(monitor[0][0], mode[0], {})]))
            x += mode[1]
        apply(bus, serial, layout)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
