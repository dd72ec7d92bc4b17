#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target for a number of seconds from its saved seeds, in as many worker processes
# as asked (make passes JOBS, every core: nothing else runs beside it):
#   scripts/fuzz.sh str_to_int_fuzz 30 [workers]    the port-text conversion against its model
#   scripts/fuzz.sh panel_model_fuzz 30 [workers]   the whole window against the model of the panel
# The workers share one scratch corpus and take up each other's new inputs as they go. A crashing
# or disagreeing input is kept in tests/fuzz/crashes, to become a regression test.
set -uo pipefail
target=$1
seconds=${2:-30}
workers=${3:-1}
root=$(pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p tests/fuzz/crashes "tests/fuzz/seeds/$target" "$scratch/corpus"
options=()
if [[ $target == panel_model_fuzz ]]; then
    # Qt keeps caches across runs that look like leaks to a per-run check; the sanitizer
    # passes of the test suite look for leaks in the panel instead.
    export ASAN_OPTIONS=detect_leaks=0
    options=(-detect_leaks=0 -rss_limit_mb=4096)
    # A worker grows to most of a GiB in half a minute and to about 1.5 GiB in an hour: no more
    # of them than the free memory holds at 2 GiB each.
    room=$(awk '/^MemAvailable:/ { print int($2 / 2097152) }' /proc/meminfo)
    workers=$((workers < room ? workers : room > 1 ? room : 1))
fi
# Each worker writes its log to fuzz-N.log where it starts: in the scratch folder, beside the
# corpus, never in it. A fuzzer reads its corpus folder again every second, and a log there
# would come back as an input: a long text that decodes into hundreds of slow actions, run
# anew each time the log grows.
(cd "$scratch" && "$root/build-fuzz/tests/fuzz/$target" -jobs="$workers" -workers="$workers" \
    -max_total_time="$seconds" -print_final_stats=1 "${options[@]}" \
    -artifact_prefix="$root/tests/fuzz/crashes/" corpus "$root/tests/fuzz/seeds/$target" >"$scratch/log" 2>&1)
status=$?
grep -h -E '^(Done|stat::number_of_executed_units|==|SUMMARY|divergence|disagreement|  )' \
    "$scratch"/fuzz-*.log
total=$(awk '/^Done [0-9]+ runs/ { runs += $2 } END { print runs + 0 }' "$scratch"/fuzz-*.log)
echo "$target: $total runs in $seconds s by $workers worker(s)"
exit "$status"
