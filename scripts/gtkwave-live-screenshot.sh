#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs GTKWave showing the port live: the simulated panel's --record - through shmidcat
# into gtkwave -v -I under Xvfb, with tuning codes sent to the running panel meanwhile (on a
# session bus of its own), so that the data register's pins change as it draws. Usage: gtkwave-live-screenshot.sh BINARY OUT.png
set -euo pipefail
binary=$(realpath "$1")
out=$(realpath -m "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every wire shown, the view fitted to the time so far, at each of GTKWave's turns.
cat >"$work/show.tcl" <<'TCL'
if {![info exists ::shown] && [gtkwave::getNumFacs] > 0} {
    set ::shown 1
    set names {}
    for {set i 0} {$i < [gtkwave::getNumFacs]} {incr i} { lappend names [gtkwave::getFacName $i] }
    gtkwave::addSignalsFromList [lsort $names]
}
gtkwave::/Time/Zoom/Zoom_Full
TCL

# shellcheck disable=SC2016 # expanded by the inner shell, which gets the paths as $0, $1, $2
HOME=$work xvfb-run -a -s '-screen 0 1280x1024x24' dbus-run-session -- bash -c '
    set -euo pipefail
    "$0" --simulate --record - 2>/dev/null | shmidcat | gtkwave -v -I -R "$2/show.tcl" -P 250 \
        >/dev/null 2>&1 &
    wave_pid=$!
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name DORVIKEL >/dev/null 2>&1 && break
        sleep 0.2
    done
    sleep 1
    for code in 10 23 58 94 204 57 231 12 0 255 85 170; do
        "$0" --tune "$code" # told to the running panel, as a pick of that code
        sleep 0.3
    done
    for _ in $(seq 50); do
        wave=$(xdotool search --onlyvisible --name GTKWave 2>/dev/null | head -1) && break
        sleep 0.2
    done
    xdotool windowmove "$wave" 0 0 windowsize "$wave" 1000 720 windowraise "$wave"
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$wave")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
    kill "$wave_pid" $(pgrep -P $$ -x dorvikel) $(pgrep -P $$ -x shmidcat) 2>/dev/null || true
    wait || true' "$binary" "$out" "$work" 2>/dev/null
echo "$out"
