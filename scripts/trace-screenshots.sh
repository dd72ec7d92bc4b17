#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the trace window of the simulated receiver on a 1280x1024 screen under Xvfb: a
# scan counting on the data lines, a stretch of port 889 and back to 888, the view paused and
# two marks placed; at scale 1 (trace-window.png), made as small as it goes by the window
# system (trace-window-small.png), and at QT_SCALE_FACTOR 2 without resizing
# (trace-window-x2.png). With "dark", in Fusion with qt6ct's "darker" scheme instead
# (trace-window-dark.png and so on). Usage: trace-screenshots.sh BINARY OUTDIR [light|dark]
set -euo pipefail
binary=$(realpath "$1")
out=$(realpath "$2")
palette=${3:-light}
mkdir -p "$out"
suffix=
case $palette in
light) ;;
dark)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
        >"$work/qt6ct/qt6ct.conf"
    export XDG_CONFIG_HOME="$work" QT_QPA_PLATFORMTHEME=qt6ct
    suffix=-dark
    ;;
*)
    echo "usage: trace-screenshots.sh BINARY OUTDIR [light|dark]" >&2
    exit 2
    ;;
esac

shoot() { # scale name [width height]
    QT_SCALE_FACTOR=$1 LANGUAGE=en xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
        set -euo pipefail
        scale=$1 name=$2 width=${3:-} height=${4:-}
        "$0" --simulate --trace 2>/dev/null & panel=$!
        find() { for _ in $(seq 50); do
            window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
            [ -n "$window" ] && { echo "$window"; return; }
            sleep 0.2
        done; return 1; }
        trace=$(find "^Port trace")
        main=$(find "^  DORVIKEL  \$")
        sleep 1
        # Without a window manager the trace opens over the panel: the panel first, for keys.
        xdotool windowraise "$main"; sleep 0.3
        at() { echo $((scale * $1)) $((scale * $2)); }
        xdotool mousemove --window "$main" $(at 246 186) click 1   # Scan
        sleep 2.5
        # The port box: its last digit turned to 9 and back, so no other port is read between.
        xdotool mousemove --window "$main" $(at 288 34) click 1
        xdotool key --window "$main" End shift+Left 9; sleep 1
        xdotool key --window "$main" End shift+Left 8; sleep 1.2
        xdotool windowraise "$trace"; sleep 0.3
        if [ -n "$width" ]; then xdotool windowsize "$trace" "$width" "$height"; sleep 0.5; fi
        eval "$(xdotool getwindowgeometry --shell "$trace")"
        # Paused, then mark A on a rising edge of pin 2 and B a little later, by the mouse.
        xdotool mousemove --window "$trace" $((WIDTH / 2)) $((HEIGHT / 3)) click 1
        xdotool key --window "$trace" space minus minus; sleep 0.3
        xdotool mousemove --window "$trace" $((WIDTH * 3 / 10)) $((HEIGHT / 3)) click 1
        xdotool keydown shift mousemove --window "$trace" $((WIDTH * 6 / 10)) $((HEIGHT / 3)) \
            click 1 keyup shift
        sleep 0.5
        eval "$(xdotool getwindowgeometry --shell "$trace")"
        import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$name"
        kill "$panel"; wait "$panel" || true' "$binary" "$@"
    echo "$2"
}
shoot 1 "$out/trace-window$suffix.png"
shoot 1 "$out/trace-window$suffix-small.png" 100 100
shoot 2 "$out/trace-window$suffix-x2.png"
