#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""A media key held against a full log, on the real panel: Next fills the log with station lines
until one does not fit; from then on every Next, Previous and PickStation fails, each with an
error that names the failure, and the window holds no box however many come.

Used by scripts/remote-check.sh, inside its private session bus with the accessibility bus.
"""
import sys

import pyatspi
from gi.repository import Gio, GLib

PLAYER = ("org.mpris.MediaPlayer2.dorvikel", "/org/mpris/MediaPlayer2",
          "org.mpris.MediaPlayer2.Player")
PANEL = ("org.dorvikel.dorvikel", "/org/mpris/MediaPlayer2", "org.dorvikel.dorvikel.Panel")
FAILED = "org.dorvikel.dorvikel.Error.Failed"
FAILURE = "RichEdit line insertion error"
# A station line is some 26 characters and the log holds 64 KiB: full after about 2,500.
MOST_TO_FILL = 4000
AFTER_FULL = 300

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def fail(message):
    print("remote: " + message, file=sys.stderr)
    sys.exit(1)


def call(target, method, arguments=None):
    """None when the call went through; otherwise its error's name and message."""
    try:
        bus.call_sync(target[0], target[1], target[2], method, arguments, None,
                      Gio.DBusCallFlags.NONE, 10000, None)
        return None
    except GLib.Error as error:
        name = Gio.DBusError.get_remote_error(error)
        return name, error.message.removeprefix(f"GDBus.Error:{name}: ")


def expect_failure(target, method, arguments=None):
    answer = call(target, method, arguments)
    wanted = (FAILED, method + " failed: " + FAILURE)
    if answer != wanted:
        fail(f"{method} on a full log: wanted the error {wanted}, got {answer}")


def the_panel():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "DORVIKEL":
            return application
    fail("the panel was not found on the accessibility bus")
    return None


def status_line(node):
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_LABEL and child.name.startswith("A media control"):
            return child.name
        found = status_line(child)
        if found is not None:
            return found
    return None


for filled in range(1, MOST_TO_FILL + 1):
    answer = call(PLAYER, "Next")
    if answer is not None:
        break
else:
    fail(f"{MOST_TO_FILL} calls of Next all went through, though the log was full long before")
if answer != (FAILED, "Next failed: " + FAILURE):
    fail(f"the first Next that did not fit: got {answer}")
print(f"remote: the log full after {filled} calls of Next: {answer[0]}: {answer[1]}")

for _ in range(AFTER_FULL):
    expect_failure(PLAYER, "Next")
    expect_failure(PLAYER, "Previous")
    expect_failure(PANEL, "PickStation", GLib.Variant("(s)", ("3",)))
print(f"remote: {3 * AFTER_FULL} more calls on the full log, each refused with {FAILED}")

panel = the_panel()
windows = [window.getRole() for window in panel if window is not None]
roles = [str(pyatspi.Role(role)) for role in windows]
if len(windows) != 1 or windows[0] in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
    fail(f"the panel's windows after the calls: {roles}, wanted the main window alone")
shown = status_line(panel)
if shown is None:
    fail("the status line does not tell of the failed calls")
print(f"remote: the panel's windows: {roles}; its status line: {shown}")
