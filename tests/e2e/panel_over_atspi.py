#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real panel as a screen reader sees and drives it, over the accessibility bus (AT-SPI).

Started by scripts/atspi-check.sh, inside a private session bus with the accessibility bus and
a virtual display, next to `dorvikel --simulate --trace` (the trace window open from the start). Exits non-zero with a message on the first
thing that is not as a user of assistive technology needs it.
"""
import os
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("atspi: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, condition, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    fail("gave up waiting for " + what)


def the_panel():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "DORVIKEL":
            return application
    return None


def controls(node, found):
    """Every object a user can reach, without the parts Qt builds inside a control."""
    for child in node:
        if child is None:
            continue
        role = child.getRole()
        if role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_SLIDER,
                    pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX):
            found.append(child)
        elif role not in (pyatspi.ROLE_LABEL,):
            controls(child, found)
    return found


TRACE_TITLE = "Port trace - DORVIKEL"


def panel_controls(panel):
    """The main window's controls, not the trace window's nor those of a dialog made ahead and
    not shown."""
    found = []
    for window in panel:
        if (window is not None and window.name != TRACE_TITLE and
                window.getState().contains(pyatspi.STATE_SHOWING)):
            controls(window, found)
    return found


def the_trace(panel):
    for window in panel:
        if window is not None and window.name == TRACE_TITLE:
            return window
    return None


def labels(node, found):
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_LABEL:
            found.append(child)
        else:
            labels(child, found)
    return found


def check_trace_lanes(panel):
    """The control register's lanes, read as a screen reader reads them, Power's byte 0x3A: as
    the monitor read it and as the panel sent it."""
    trace = wait_for("the trace window on the accessibility bus", lambda: the_trace(panel))
    expected = {"pin 1 nSTROBE": "high", "pin 14 nAUTOFEED": "low", "pin 16 nINIT": "low",
                "pin 17 nSELECTIN": "low", "bit 4": "high", "bit 5": "high", "bit 6": "low",
                "bit 7": "low", "sent to 890, pin 1 nSTROBE": "high",
                "sent to 890, pin 14 nAUTOFEED": "low", "sent to 890, pin 16 nINIT": "low",
                "sent to 890, pin 17 nSELECTIN": "low"}

    def lanes():
        return {label.name: label.description for label in labels(trace, [])
                if label.name in expected}

    wait_for("the trace's lanes to read Power's byte", lambda: lanes() == expected)


def do_action(control, name):
    action = control.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == name:
            action.doAction(index)
            return
    fail("%r has no %s action; it has %s" % (control.name, name,
                                             [action.getName(i) for i in range(action.nActions)]))


def menu_items(node, found):
    for child in node:
        if child is None:
            continue
        if child.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
                               pyatspi.ROLE_RADIO_MENU_ITEM):
            found.append(child)
        else:
            menu_items(child, found)
    return found


def check_trace_trigger(panel, power):
    """nSTROBE's trigger set from its name's menu; Power off makes the pin fall and fires it."""
    trace = the_trace(panel)
    strobe = [label for label in labels(trace, []) if label.name == "pin 1 nSTROBE"][0]
    # A popup menu is no child of the application: a screen reader meets it as it is shown.
    shown = []

    def heard(event):
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
            shown.append(event.source)

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing")
    do_action(strobe, "ShowMenu")
    loop = GLib.MainLoop()
    GLib.timeout_add(50, lambda: loop.quit() if shown else True)
    GLib.timeout_add(5000, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(heard, "object:state-changed:showing")
    if not shown:
        fail("no trigger menu was shown for pin 1 nSTROBE")
    if shown[0].name != "Trigger of pin 1 nSTROBE":
        fail("the menu shown is %r" % shown[0].name)
    items = [item for item in menu_items(shown[0], []) if item.name == "Stop at a falling edge"]
    if not items:
        fail("the trigger menu offers %s" % [item.name for item in menu_items(shown[0], [])])
    press(items[0])

    def trigger_says(start):
        def check():
            said = [label.name for label in labels(trace, []) if label.name.startswith(start)]
            return said[0] if said else None
        return check

    wait_for("the trigger to be armed", trigger_says("Trigger armed: pin 1 nSTROBE falling"))
    press(power)
    return wait_for("the trigger to fire on nSTROBE's fall", trigger_says("Triggered at "))


def check_save_through_portal(panel):
    """Save... pressed as a screen reader presses it: the desktop's file chooser portal asks,
    and the trace is written where it answered, with no dialog of the panel's own."""
    saved = os.environ["DORVIKEL_PORTAL_SAVES_TO"]
    trace = wait_for("the trace window on the accessibility bus", lambda: the_trace(panel))
    press(by_name(controls(trace, []), "Save..."))
    wait_for("the trace saved where the portal answered", lambda: os.path.exists(saved))
    with open(saved, encoding="utf-8") as vcd:
        if "$timescale" not in vcd.read():
            fail("%s is no VCD" % saved)
    dialogs = [window.name for window in panel if window is not None and
               window.getState().contains(pyatspi.STATE_SHOWING) and
               window.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FILE_CHOOSER)]
    if dialogs:
        fail("a dialog of the panel's own opened beside the portal: %s" % dialogs)
    return saved


def by_name(found, name):
    for control in found:
        if control.name == name:
            return control
    fail("no control is named %r; names: %s" % (name, sorted(c.name for c in found)))


def text_of(control):
    text = control.queryText()
    return text.getText(0, text.characterCount)


def press(control):
    do_action(control, "Press")


def checked(control):
    control.clear_cache()
    return control.getState().contains(pyatspi.STATE_CHECKED)


def check_sleep_timer_pair(found):
    """The sleep timer's "on" and "of" as a screen reader works them, by each one's first
    action (Toggle): one of the two is down, and it is the one last worked."""
    pair = [by_name(found, "Sleep timer on"), by_name(found, "Sleep timer off")]
    for down, up in (pair, reversed(pair)):
        action = down.queryAction()
        if action.nActions == 0:
            fail("%r has no action" % down.name)
        action.doAction(0)
        wait_for("%r down and %r up after %s" % (down.name, up.name, action.getName(0)),
                 lambda: checked(down) and not checked(up))


def main():
    panel = wait_for("the panel on the accessibility bus", the_panel)
    found = panel_controls(panel)

    # By the role's constant: its name is the library's to choose ("push button" in Debian 12's
    # at-spi2-core, "button" in Debian 13's).
    expected = {
        pyatspi.ROLE_PUSH_BUTTON: ["Tune up", "Tune down", "Mute", "Power", "Scan", "Stop"],
        pyatspi.ROLE_CHECK_BOX: ["Log changes", "Invert the tuning code", "Sleep timer on",
                                 "Sleep timer off"],
        pyatspi.ROLE_SLIDER: ["Tuning", "Scan speed"],
        pyatspi.ROLE_PROGRESS_BAR: ["Tuning code sent"],
        pyatspi.ROLE_TEXT: ["Change log", "Value read from the port", "Sleep delay in minutes"],
        pyatspi.ROLE_COMBO_BOX: ["Port to read", "Station"],
    }
    for role, names in expected.items():
        seen = sorted(c.name for c in found if c.getRole() == role)
        if seen != sorted(names):
            fail("%s names: expected %s, found %s" % (role, sorted(names), seen))
    for control in found:
        if not control.description:
            fail("%s %r has no description" % (pyatspi.Role(control.getRole()), control.name))

    stations = [c for c in by_name(found, "Station") if c is not None and
                c.getRole() == pyatspi.ROLE_LIST]
    names = [item.name for item in stations[0]] if stations else []
    if names != ["Хит FM", "Мелодия", "Классик", "Русское", "Европа+"]:
        fail("the station list offers %s" % names)

    power = by_name(found, "Power")
    keys = power.queryAction().getKeyBinding(0)
    if "Alt" not in keys or "P" not in keys.upper():
        fail("Power's key binding is %r" % keys)

    # Watch the control register: the simulated receiver starts at 0x0C, Power writes 0x3A.
    port_box = by_name(found, "Port to read")
    editor = [c for c in port_box if c is not None and c.getRole() == pyatspi.ROLE_TEXT][0]
    if text_of(editor) != "888":
        fail("the port box shows %r" % text_of(editor))
    editor.queryEditableText().setTextContents("890")
    display = by_name(found, "Value read from the port")
    wait_for("the display to show the control register", lambda: text_of(display) == "12")
    press(power)
    wait_for("the display to show Power's byte", lambda: text_of(display) == "58")
    check_trace_lanes(panel)
    check_sleep_timer_pair(found)

    # A screen reader's slider tunes the receiver: the gauge shows the code sent, and says so
    # as a progress bar does, for the screen reader to speak.
    announced = []

    def heard(event):
        if event.source is not None and event.source.name == "Tuning code sent":
            announced.append(event.type)

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-value")
    by_name(found, "Tuning").queryValue().currentValue = 40
    loop = GLib.MainLoop()
    GLib.timeout_add(50, lambda: loop.quit() if announced else True)
    GLib.timeout_add(5000, loop.quit)
    loop.run()
    if not announced:
        fail("the gauge did not announce its new value")
    gauge = by_name(found, "Tuning code sent").queryValue()
    wait_for("the gauge to show the code sent", lambda: gauge.currentValue == 40)
    if gauge.maximumValue != 255 or gauge.minimumValue != 0:
        fail("the gauge's range is %s..%s" % (gauge.minimumValue, gauge.maximumValue))
    # Its description says the code and the byte sent, as its tooltip does.
    said = "The code last sent to the receiver: code 40, sent 40"
    described = by_name(found, "Tuning code sent")
    wait_for("the gauge to say %r" % said, lambda: described.description == said)

    fired = check_trace_trigger(panel, power)
    check_save_through_portal(panel)

    print("atspi: %d controls named and described; Power (%s) pressed, the display and the "
          "trace's lanes read 58; the sleep timer's on and of each latched alone; the slider "
          "set to 40 tuned the gauge, which announced it and said the code and the byte sent; "
          "nSTROBE's trigger set from its menu: %s; Save... asked the file chooser portal and "
          "wrote the VCD where it answered" % (len(found), keys, fired))


main()
