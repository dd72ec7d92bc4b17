#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the micro benchmarks and the live benchmark (offscreen and under Xvfb) and prints the
# figures as a table, with the baselines measured in the same run beside them. Each live figure
# is measured in several rounds interleaved with its baseline; the table gives the median and
# the range, and a verdict only where the range keeps clear of the target. It fails only when a
# figure cannot be measured.
set -euo pipefail
build=${1:-build}
live="$build/tests/bench/dorvikel_live"
program="$build/dorvikel"
seconds=${BENCH_SECONDS:-6}
rounds=${BENCH_ROUNDS:-3}
figures=$(mktemp)
xvfb_pid=
bus_pid=
# The real program's starts keep away from the user's own station list, settings and bus.
home=$(mktemp -d)
cleanup() {
    rm -f "$figures"
    rm -rf "$home"
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    [[ -n $bus_pid ]] && kill "$bus_pid" 2>/dev/null
    return 0
}
trap cleanup EXIT

# One X server for the whole run, so that start-up times count the panel, not the server.
start_xvfb() {
    local n
    for n in $(seq 90 120); do
        [[ -e /tmp/.X$n-lock ]] && continue
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        xvfb_display=":$n"
        sleep 1
        return 0
    done
    echo "no free display for Xvfb" >&2
    return 1
}

echo "== micro benchmarks (median of 5)"
QT_QPA_PLATFORM=offscreen "$build/tests/bench/dorvikel_micro" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '^(Benchmark|-|.*_median)'

# Runs one live phase on a platform and keeps its figures as "platform.name value".
phase() {
    local platform=$1
    shift
    local output
    if [[ $platform == xvfb ]]; then
        output=$(DISPLAY=$xvfb_display QT_QPA_PLATFORM=xcb "$live" "$@" 2>/dev/null)
    else
        output=$(QT_QPA_PLATFORM=offscreen "$live" "$@" 2>/dev/null)
    fi
    sed "s/^/$platform./" <<<"$output" >>"$figures"
}

# A session bus of its own, as a desktop has one, for the real program's "is a panel running?".
start_bus() {
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$home/bus-address" \
        4>"$home/bus-pid"
    bus_address=$(head -n 1 "$home/bus-address")
    bus_pid=$(head -n 1 "$home/bus-pid")
}

# The real start (command line, translations, the one-panel check on the session bus, the way
# to the port, the window) to its first paint, and right before it, in the same surroundings,
# an empty QWidget window's: "platform.startup_program_BUS_ms" and
# "platform.startup_empty_BUS_ms". BUS is "session" (a bus is running) or "none" (no address
# and no bus in the runtime folder, as on a console without a desktop).
real_start() {
    local platform=$1 bus=$2 output
    local -a where=(env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$home/runtime-$bus"
        XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state")
    [[ $bus == session ]] && where+=(DBUS_SESSION_BUS_ADDRESS="$bus_address")
    if [[ $platform == xvfb ]]; then
        where+=(DISPLAY="$xvfb_display" QT_QPA_PLATFORM=xcb)
    else
        where+=(QT_QPA_PLATFORM=offscreen)
    fi
    # Without a bus the program names none, so that Qt does not try to start one; the empty
    # window is spared that try too, or it would pay for what the program skips.
    local -a empty=("${where[@]}")
    [[ $bus == none ]] && empty+=(DBUS_SESSION_BUS_ADDRESS=disabled:)
    output=$("${empty[@]}" "$live" startup-empty "$(date +%s%N)" 2>/dev/null |
        sed -n "s/^startup_empty_widget_ms /startup_empty_${bus}_ms /p")
    output+=$'\n'$("${where[@]}" DORVIKEL_FIRST_PAINT_SINCE="$(date +%s%N)" "$program" --simulate \
        2>/dev/null | sed -n "s/^first_paint_ms /startup_program_${bus}_ms /p")
    sed "s/^/$platform./" <<<"$output" >>"$figures"
}

mkdir -m 700 "$home/runtime-none" "$home/runtime-session"
start_xvfb
start_bus
for platform in offscreen xvfb; do
    echo "== live benchmark, $platform, $rounds rounds"
    for _ in $(seq "$rounds"); do
        phase "$platform" monitor "$seconds"
        phase "$platform" scan "$seconds"
        phase "$platform" log
        phase "$platform" memory
        for dialog in save save-portal ports trace; do
            phase "$platform" "dialog-$dialog"
        done
        for _ in 1 2 3; do
            phase "$platform" startup-empty "$(date +%s%N)"
            phase "$platform" startup-label "$(date +%s%N)"
            phase "$platform" startup-panel "$(date +%s%N)"
            real_start "$platform" none
            real_start "$platform" session
        done
    done
done

awk -f scripts/bench-table.awk "$figures"
