#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# make test: every check on this machine (make test-here) and the Debian 13 leg
# (scripts/debian13-leg.sh). With 8 or more jobs the two run side by side, each with half of
# them; with fewer, one after the other with all of them. The leg's output goes to LOG; its
# lines, with the end of any failed step, come after this machine's checks; its compile cache is
# kept in CACHE.
# Usage: test-legs.sh MAKE JOBS LOG CACHE
set -euo pipefail
make=$1 jobs=$2 log=$3 cache=$4
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "make test: JOBS must be a number of jobs, not '$jobs'" >&2; exit 1; }

here=0 leg=0
# The leg asks sudo for root in the background, where no one could answer a password prompt.
[[ $(id -u) -eq 0 ]] || sudo -v
if ((jobs >= 8)); then
    leg_jobs=$((jobs / 2))
    echo "make test: the Debian 13 leg runs beside these checks with $leg_jobs jobs (log: $log)"
    leg_out=$(mktemp)
    trap 'rm -f "$leg_out"' EXIT
    bash scripts/debian13-leg.sh "$leg_jobs" "$log" "$cache" >"$leg_out" 2>&1 &
    leg_pid=$!
    # A job started in the background ignores the terminal's interrupt: it is told here.
    trap 'kill "$leg_pid" 2>/dev/null; exit 130' INT
    trap 'kill "$leg_pid" 2>/dev/null; exit 143' TERM
    "$make" --no-print-directory test-here JOBS=$((jobs - leg_jobs)) || here=$?
    wait "$leg_pid" || leg=$?
    cat "$leg_out"
else
    "$make" --no-print-directory test-here JOBS="$jobs" || here=$?
    echo "make test: now the Debian 13 leg, with $jobs jobs (log: $log)"
    bash scripts/debian13-leg.sh "$jobs" "$log" "$cache" || leg=$?
fi
[[ $here -eq 0 ]] && echo "make test: the checks on this machine passed" ||
    echo "make test: the checks on this machine FAILED (see above)"
[[ $here -eq 0 && $leg -eq 0 ]]
