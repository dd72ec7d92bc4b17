#!/usr/bin/env bash
# Starts the panel, or says plainly how to when there is no display to show it on.
set -euo pipefail
binary=$1
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    cat >&2 <<MSG
DORVIKEL needs a display to show its window, and none is set (DISPLAY and WAYLAND_DISPLAY are empty).
Start it from a desktop session, or under a virtual display:
    xvfb-run -a -s '-screen 0 1024x768x24' $binary
MSG
    exit 1
fi
exec "$binary"
