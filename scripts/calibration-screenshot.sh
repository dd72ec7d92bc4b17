#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the gauge's tooltip with a calibration in the settings: code 57 from the command
# line, "инв" checked and "+" clicked, so the tooltip and the tuning line say "code 58, sent 197
# (inverted)" and the byte's frequency. Usage: calibration-screenshot.sh BINARY OUT.png
# (docs/calibration-tooltip.png); it needs Xvfb, xdotool and ImageMagick, which make deps installs.
set -euo pipefail
binary=$(realpath "$1")
out=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/dorvikel"
printf 'calibration = 12:100.2 57:101.4 231:104.8\n' >"$work/dorvikel/settings"

# shellcheck disable=SC2016 # the inner script's own variables, expanded there
XDG_CONFIG_HOME=$work LANGUAGE=en xvfb-run -a -s '-screen 0 800x600x24' bash -c '
    set -euo pipefail
    "$0" --simulate --tune 57 2>/dev/null & panel=$!
    window=
    for _ in $(seq 50); do
        window=$(xdotool search --onlyvisible --name DORVIKEL 2>/dev/null | head -1 || true)
        [[ -n $window ]] && break
        sleep 0.2
    done
    sleep 1
    # No window manager gives the focus: a tooltip shows only in the active window.
    xdotool windowfocus --sync "$window"
    sleep 0.5
    xdotool mousemove --window "$window" 279 55 click 1   # "инв"
    sleep 0.3
    xdotool mousemove --window "$window" 248 167 click 1  # "+"
    sleep 0.3
    xdotool mousemove --window "$window" 100 192          # onto the gauge
    sleep 0.3
    xdotool mousemove --window "$window" 104 193
    sleep 2
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root -crop "620x$((HEIGHT + 4))+${X}+${Y}" +repage "$1"
    kill "$panel"
    wait "$panel" || true' "$binary" "$out"
echo "$out"
