#!/usr/bin/env bash
# Runs the conversion's fuzzer for a number of seconds from the saved seeds. New inputs go to a
# scratch folder; a crashing or disagreeing input is kept in fuzz/crashes, to be added to the
# conversion's table of cases.
set -uo pipefail
seconds=${1:-30}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p fuzz/crashes
build-fuzz/str_to_int_fuzz -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=fuzz/crashes/ "$scratch" fuzz/seeds >"$scratch/log" 2>&1
status=$?
grep -E '^(Done|stat::number_of_executed_units|==|SUMMARY|disagreement)' "$scratch/log"
exit "$status"
