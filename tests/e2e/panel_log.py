#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the panel's log as a screen reader reads it: the text of the control "Change log".

Used by scripts/remote-check.sh, inside its private session bus with the accessibility bus.
"""
import sys
import time

import pyatspi


def find_log(node):
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_TEXT and child.name == "Change log":
            return child
        found = find_log(child)
        if found is not None:
            return found
    return None


deadline = time.monotonic() + 10
while time.monotonic() < deadline:
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "DORVIKEL":
            log = find_log(application)
            if log is not None:
                text = log.queryText()
                print(text.getText(0, text.characterCount))
                sys.exit(0)
    time.sleep(0.1)
print("remote: the panel's log was not found on the accessibility bus", file=sys.stderr)
sys.exit(1)
