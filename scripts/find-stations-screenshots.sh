#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the result of "Find stations..." at scale 1 and 2: a first start with the carrier
# pin and a calibration in the settings and no station list, the offer taken, the whole sweep
# over the simulated band. Usage: find-stations-screenshots.sh BINARY OUTDIR
set -euo pipefail
binary=$(realpath "$1")
out=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/dorvikel" "$out"
printf 'carrier = pin 10 high\ncalibration = 0:100.0 255:105.1\n' >"$work/dorvikel/settings"

for scale in 1 2; do
    XDG_CONFIG_HOME="$work" QT_SCALE_FACTOR=$scale LANGUAGE=en DBUS_SESSION_BUS_ADDRESS=disabled: \
        xvfb-run -a -s "-screen 0 $((1024 * scale))x$((700 * scale))x24" bash -c '
        set -euo pipefail
        scale=$1 shot=$2
        "$0" --simulate --power on 2>/dev/null & panel=$!
        for _ in $(seq 50); do
            offer=$(xdotool search --onlyvisible --name "Find stations" 2>/dev/null | head -1) && break
            sleep 0.2
        done
        # The offer stands below the panel: its first button is "Find stations...".
        eval "$(xdotool getwindowgeometry --shell "$offer")"
        xdotool mousemove $((X + WIDTH - 155 * scale)) $((Y + HEIGHT - 23 * scale)) click 1
        sleep 29 # 256 steps at the scan speed of 100 ms, and a little more
        import -window root -crop $((385 * scale))x$((400 * scale))+$((160 * scale))+$((45 * scale)) \
            +repage "$shot"
        kill "$panel"' "$binary" "$scale" "$out/find-stations-x$scale.png"
    rm -f "$work/dorvikel/stations"
done
