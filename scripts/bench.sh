#!/usr/bin/env bash
# Runs the micro benchmarks and the live benchmark (offscreen and under Xvfb) and prints the
# figures as a table, with the baselines measured in the same run beside them. Each live figure
# is measured in several rounds interleaved with its baseline; the table gives the median and
# the range, and a verdict only where the range keeps clear of the target. It fails only when a
# figure cannot be measured.
set -euo pipefail
build=${1:-build}
live="$build/bench/dorvikel_live"
seconds=${BENCH_SECONDS:-6}
rounds=${BENCH_ROUNDS:-3}
figures=$(mktemp)
xvfb_pid=
cleanup() {
    rm -f "$figures"
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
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
QT_QPA_PLATFORM=offscreen "$build/bench/dorvikel_micro" --benchmark_repetitions=5 \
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

start_xvfb
for platform in offscreen xvfb; do
    echo "== live benchmark, $platform, $rounds rounds"
    for _ in $(seq "$rounds"); do
        phase "$platform" monitor "$seconds"
        phase "$platform" scan "$seconds"
        phase "$platform" log
        phase "$platform" memory
        for _ in 1 2 3; do
            phase "$platform" startup-empty "$(date +%s%N)"
            phase "$platform" startup-label "$(date +%s%N)"
            phase "$platform" startup-panel "$(date +%s%N)"
        done
    done
done

awk -f scripts/bench-table.awk "$figures"
