#!/usr/bin/env bash
# Runs one fuzz target for a number of seconds from its saved seeds:
#   scripts/fuzz.sh str_to_int_fuzz 30     the port-text conversion against its reference model
#   scripts/fuzz.sh panel_model_fuzz 30    the whole window against the model of the panel
# New inputs go to a scratch folder; a crashing or disagreeing input is kept in fuzz/crashes,
# to become a regression test.
set -uo pipefail
target=$1
seconds=${2:-30}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p fuzz/crashes "fuzz/seeds/$target"
options=()
if [[ $target == panel_model_fuzz ]]; then
    # Qt keeps caches across runs that look like leaks to a per-run check; the sanitizer
    # passes of the test suite look for leaks in the panel instead.
    export ASAN_OPTIONS=detect_leaks=0
    options=(-detect_leaks=0 -rss_limit_mb=4096)
fi
"build-fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 "${options[@]}" \
    -artifact_prefix=fuzz/crashes/ "$scratch" "fuzz/seeds/$target" >"$scratch/log" 2>&1
status=$?
grep -E '^(Done|stat::number_of_executed_units|==|SUMMARY|divergence|disagreement|  )' \
    "$scratch/log"
exit "$status"
