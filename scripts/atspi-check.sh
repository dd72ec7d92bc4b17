#!/usr/bin/env bash
# Starts the real panel on a virtual display inside a private session bus with the
# accessibility bus, and drives it over AT-SPI as a screen reader would
# (tests/e2e/panel_over_atspi.py). The binary is the build's, or the installed one for autopkgtest.
# Usage: atspi-check.sh [BINARY]   (build/dorvikel when not given)
set -euo pipefail
binary=$(realpath "${1:-build/dorvikel}")
if [[ ${DORVIKEL_IN_SESSION:-} != 1 ]]; then
    for need in dbus-run-session Xvfb /usr/libexec/at-spi-bus-launcher; do
        command -v "$need" >/dev/null ||
            { echo "atspi: missing $need (packages dbus, xvfb, at-spi2-core)" >&2; exit 1; }
    done
    /usr/bin/python3 -c 'import pyatspi' ||
        { echo "atspi: missing pyatspi (package python3-pyatspi)" >&2; exit 1; }
    # The bus daemons' own chatter is left out; the test's lines and any failure stay.
    set +e
    DORVIKEL_IN_SESSION=1 timeout 120 dbus-run-session -- bash "$0" "$binary" 2>&1 |
        grep -v -e 'Failed to set fd limit' -e 'atspi.Registry' -e '^dbus-daemon'
    exit "${PIPESTATUS[0]}"
fi

runtime=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$runtime"' EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately &
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
read -r -t 10 -u "$displayfd" number || { echo "atspi: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number XDG_RUNTIME_DIR=$runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE QT_QPA_PLATFORM
"$binary" --simulate 2>/dev/null &
/usr/bin/python3 tests/e2e/panel_over_atspi.py
