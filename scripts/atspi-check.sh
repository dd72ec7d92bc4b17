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
    private_session 120 "$binary"
fi

private_desktop atspi
"$binary" --simulate --trace 2>/dev/null &
/usr/bin/python3 tests/e2e/panel_over_atspi.py
