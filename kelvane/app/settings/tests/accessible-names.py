#!/usr/bin/python3
# Prints "role<TAB>name" of every control in the window titled "Kelvane" of the process
# given, as assistive technologies read them through AT-SPI; exits 1 when no such window
# appears within ten seconds.
import sys
import time

import pyatspi

CONTROLS = (
    "push button",
    "check box",
    "slider",
    "text",
    "combo box",
    "toggle button",
    "label",
    "status bar",
)


def walk(node):
    try:
        role = node.getRoleName()
        name = node.name
    except Exception:
        return
    if role in CONTROLS:
        print(f"{role}\t{name}")
    for index in range(node.childCount):
        walk(node.getChildAtIndex(index))


pid = int(sys.argv[1])
deadline = time.time() + 10
while time.time() < deadline:
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app and app.get_process_id() == pid:
                for window in app:
                    if window.name == "Kelvane" and window.getRoleName() == "frame":
                        walk(window)
                        sys.exit(0)
        except Exception:
            pass
    time.sleep(0.5)
sys.exit(1)
