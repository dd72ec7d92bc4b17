#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real panel on a virtual display inside a private session bus with the
# accessibility bus, and drives it over AT-SPI as a screen reader would
# (tests/e2e/panel_over_atspi.py). The binary is the build's, or the installed one for autopkgtest.
# Usage: atspi-check.sh [BINARY]   (build/dorvikel when not given)
set -euo pipefail
binary=$(realpath "${1:-build/dorvikel}")
source "$(dirname "$0")/private-desktop.sh"
if [[ ${DORVIKEL_IN_SESSION:-} != 1 ]]; then
    for need in dbus-run-session Xvfb /usr/libexec/at-spi-bus-launcher; do
        command -v "$need" >/dev/null ||
            { echo "atspi: missing $need (packages dbus, xvfb, at-spi2-core)" >&2; exit 1; }
    done
    /usr/bin/python3 -c 'import pyatspi' ||
        { echo "atspi: missing pyatspi (package python3-pyatspi)" >&2; exit 1; }
    /usr/bin/python3 -c 'import dbus.service' ||
        { echo "atspi: missing dbus-python (package python3-dbus)" >&2; exit 1; }
    private_session 120 "$binary"
fi

private_desktop atspi
# A file chooser portal on the session bus, as a desktop runs one: "Save..." asks it.
export DORVIKEL_PORTAL_SAVES_TO=$runtime/saved-through-the-portal.vcd
/usr/bin/python3 tests/e2e/fake_portal.py "file://$DORVIKEL_PORTAL_SAVES_TO" &
for _ in $(seq 100); do
    name_held org.freedesktop.portal.Desktop && break
    sleep 0.05
done
"$binary" --simulate --trace 2>/dev/null &
/usr/bin/python3 tests/e2e/panel_over_atspi.py
