#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the trace window with what the panel sent beside what the monitor read: the
# status register monitored while the tuning is stepped up, Power pressed, MUTE pressed twice
# and Power again, under Xvfb. Usage: sent-lanes-screenshot.sh BINARY OUT.png
set -euo pipefail
binary=$(realpath "$1")
out=$(realpath "$2")
xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
    set -euo pipefail
    "$0" --simulate --trace 2>/dev/null & panel=$!
    for _ in $(seq 50); do
        trace=$(xdotool search --onlyvisible --name "Port trace" 2>/dev/null | head -1) && break
        sleep 0.2
    done
    panel_window=$(xdotool search --onlyvisible --name DORVIKEL | grep -v "^$trace\$" | head -1)
    # Beside the trace window, not under it, so that the clicks reach the panel.
    xdotool windowmove "$panel_window" 900 50
    sleep 1
    click() { xdotool mousemove --window "$panel_window" "$1" "$2" click 1; sleep "$3"; }
    click 288 34 0.1 # the port box
    xdotool key --window "$panel_window" ctrl+a 8 8 9
    sleep 0.15
    # Apart by more than a double click, so that each is a click of its own.
    for _ in 1 2 3; do click 248 167 0.3; done # +
    click 292 208 0.15 # Power
    click 248 208 0.3 # MUTE
    click 248 208 0.15
    click 292 208 0.1
    # Four seconds across (Ctrl and the wheel), then paused by its button.
    xdotool mousemove --window "$trace" 400 150 keydown ctrl click 5 click 5 keyup ctrl
    xdotool mousemove --window "$trace" 50 21 click 1
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$trace")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
    kill "$panel"; wait "$panel" || true' "$binary" "$out"
echo "$out"
