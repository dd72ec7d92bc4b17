#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the panel in the light and in the dark palette (Fusion with qt6ct's "darker"
# scheme), at scale 1 and 2, with every colour it sets showing: Power on, muted, the sleep timer
# armed, a rejected port text. Usage: palette-screenshots.sh BINARY OUTDIR [LANGUAGE]
set -euo pipefail
binary=$(realpath "$1")
out=$(realpath "$2")
language=${3:-en}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/light/qt6ct" "$work/dark/qt6ct" "$out"
printf '[Appearance]\ncustom_palette=false\nstyle=Fusion\n' >"$work/light/qt6ct/qt6ct.conf"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
    >"$work/dark/qt6ct/qt6ct.conf"

shoot() { # palette scale
    local palette=$1 scale=$2 name="$out/panel-$1-x$2-$language.png"
    XDG_CONFIG_HOME="$work/$palette" QT_QPA_PLATFORMTHEME=qt6ct QT_SCALE_FACTOR=$scale \
        LANGUAGE=$language xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
        set -euo pipefail
        "$0" --simulate 2>/dev/null & panel=$!
        for _ in $(seq 50); do
            window=$(xdotool search --onlyvisible --name DORVIKEL 2>/dev/null | head -1) && break
            sleep 0.2
        done
        click() { xdotool mousemove --window "$window" $(($1 * $2)) $(($1 * $3)) click 1; sleep 0.3; }
        sleep 1
        click "$1" 292 208   # Power
        click "$1" 248 208   # MUTE
        click "$1" 280 142   # on
        click "$1" 288 34    # the port box
        xdotool key --window "$window" ctrl+a a b c
        sleep 1
        eval "$(xdotool getwindowgeometry --shell "$window")"
        import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
        kill "$panel"; wait "$panel" || true' "$binary" "$scale" "$name"
    echo "$name"
}
for palette in light dark; do
    for scale in 1 2; do shoot $palette $scale; done
done
