#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# clang-tidy over the program's own sources with the checks in .clang-tidy; any finding fails.
set -euo pipefail
build=${1:-build}
jobs=${2:-$(nproc)}
git ls-files 'src/*.cpp' |
    xargs run-clang-tidy -quiet -p "$build" -j "$jobs" >"$build/tidy.log" 2>&1 || {
    grep -E 'error:|warning:' "$build/tidy.log" | sort -u
    echo "clang-tidy found the above (full output in $build/tidy.log)" >&2
    exit 1
}
echo "clang-tidy: no findings"
