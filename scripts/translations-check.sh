#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a translation file is behind the sources or holds a text not yet translated. It
# runs the build's own update (make translations), so the sources and options lupdate reads are
# those of src/app/CMakeLists.txt, over every .ts file in translations/; a file that was behind is left updated, ready to translate.
set -euo pipefail
build=${1:-build}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp translations/*.ts "$scratch/"
cmake --build "$build" --target update_translations >/dev/null
for ts in translations/*.ts; do
    cmp -s "$ts" "$scratch/$(basename "$ts")" ||
        { echo "translations: $ts was behind the sources; it is updated now: translate what it marks unfinished" >&2; exit 1; }
    untranslated=$(grep -c 'type="unfinished"' "$ts" || true)
    [[ $untranslated -eq 0 ]] ||
        { echo "translations: $ts has $untranslated text(s) still to translate" >&2; exit 1; }
done
echo "translations: up to date and complete ($(ls translations/*.ts | wc -l) language(s))"
