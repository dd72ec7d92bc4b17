#!/usr/bin/env bash
# Fails when a translation file is behind the sources (make translations brings it up to date)
# or holds a text not yet translated.
set -euo pipefail
lupdate=/usr/lib/qt6/bin/lupdate
lrelease=/usr/lib/qt6/bin/lrelease
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mapfile -t sources < <(git ls-files 'port/*.cpp' 'toolkit/*.cpp' 'panel/*.cpp' Project1.cpp)
for ts in translations/*.ts; do
    cp "$ts" "$scratch/"
    "$lupdate" -silent -tr-function-alias translate+=Translate -locations none -no-obsolete \
        "${sources[@]}" -ts "$scratch/$(basename "$ts")"
    diff -u "$ts" "$scratch/$(basename "$ts")" >&2 ||
        { echo "translations: $ts is behind the sources: run make translations, then translate" >&2; exit 1; }
    untranslated=$(grep -c 'type="unfinished"' "$ts" || true)
    [[ $untranslated -eq 0 ]] ||
        { echo "translations: $ts has $untranslated text(s) still to translate" >&2; exit 1; }
    "$lrelease" -silent "$ts" -qm "$scratch/out.qm"
done
echo "translations: up to date and complete ($(ls translations/*.ts | wc -l) language(s))"
