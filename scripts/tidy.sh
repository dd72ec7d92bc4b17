#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# clang-tidy over the program's own sources with the checks in .clang-tidy; any finding fails.
# A source found clean is remembered in the build folder under a key of its text, every header
# of the program, the checks, the compile commands and clang-tidy's version: the next run checks
# only the sources whose key changed (all of them after a header's or a flag's change, and in a
# fresh clone, as CI's).
set -euo pipefail
build=${1:-build}
jobs=${2:-$(nproc)}
clean=$build/tidy-clean
mkdir -p "$clean"
common=$( (git ls-files -z 'src/*.h' | xargs -0 cat; cat .clang-tidy "$build/compile_commands.json"
    clang-tidy --version) | sha256sum | cut -d' ' -f1)
declare -A keyOf
changed=()
while IFS= read -r -d '' source; do
    key=$( (echo "$common"; cat "$source") | sha256sum | cut -d' ' -f1)
    keyOf[$source]=$key
    [[ -e $clean/$key ]] || changed+=("$source")
done < <(git ls-files -z 'src/*.cpp')
if ((${#changed[@]} == 0)); then
    echo "clang-tidy: no findings (nothing changed since its last clean run)"
    exit 0
fi
printf '%s\0' "${changed[@]}" |
    xargs -0 run-clang-tidy -quiet -p "$build" -j "$jobs" >"$build/tidy.log" 2>&1 || {
    grep -E 'error:|warning:' "$build/tidy.log" | sort -u
    echo "clang-tidy found the above (full output in $build/tidy.log)" >&2
    exit 1
}
for source in "${changed[@]}"; do
    touch "$clean/${keyOf[$source]}"
done
echo "clang-tidy: no findings (${#changed[@]} of ${#keyOf[@]} sources checked)"
