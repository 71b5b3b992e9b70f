#!/usr/bin/env python3
"""Reads the window's accessibility tree as a screen reader does (AT-SPI) and lists, tab by
tab, every field and button with the name it is read by; fails when one has none.

    dbus-run-session -- python3 bench/accessibility_tree.py BUILD

Starts its own virtual screen (Xvfb) and the accessibility bus; needs xvfb, at-spi2-core and
python3-pyatspi."""
import os
import random
import subprocess
import sys
import time

import pyatspi

FIELD_ROLES = {
    pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SPIN_BUTTON,
}
TABS = ["encrypt", "encrypt-multiple", "merge", "delete", "replace", "watermark",
        "watermark-multiple", "split", "reduce", "tables"]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def fields(node, found):
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_PAGE_TAB_LIST:
            for page in child:
                if page is not None and page.getState().contains(pyatspi.STATE_SELECTED):
                    fields(page, found)
            continue
        if child.getRole() in FIELD_ROLES and showing(child):
            found.append(child)
        elif child.getRole() not in (pyatspi.ROLE_LIST, pyatspi.ROLE_COMBO_BOX):
            fields(child, found)
    return found


def window_application():
    for _ in range(50):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "Glorvane2025":
                return application
        time.sleep(0.2)
    raise SystemExit("the window did not appear in the accessibility tree")


def main():
    build = os.path.realpath(sys.argv[1])
    display = ":%d" % random.randint(200, 299)
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"])
    time.sleep(2)
    environment = dict(os.environ, DISPLAY=display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1")
    environment.pop("QT_QPA_PLATFORM", None)
    environment.pop("WAYLAND_DISPLAY", None)
    os.environ["DISPLAY"] = display
    subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=environment)
    time.sleep(2)
    unnamed = 0
    total = 0
    assets = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    for tab in TABS:
        program = subprocess.Popen([os.path.join(build, "window", "Glorvane2025"), "--tab", tab],
                                   env=environment, cwd=assets)
        try:
            found = fields(window_application(), [])
            print("%s: %d fields and buttons" % (tab, len(found)))
            for node in found:
                total += 1
                name = node.name or ""
                if not name:
                    unnamed += 1
                print("  %-14s %s" % (node.getRoleName(), name or "<NO NAME>"))
        finally:
            program.terminate()
            program.wait()
    server.terminate()
    print("%d fields and buttons, %d without a name" % (total, unnamed))
    return 1 if unnamed or not total else 0


if __name__ == "__main__":
    sys.exit(main())
