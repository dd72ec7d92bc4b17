#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the desktop side with the ecosystem's own validators, each of which must say nothing
# (appstreamcli only its line of success), then installs into a scratch prefix and runs the
# installed binary from there.
set -euo pipefail
build=${1:-build}
fail() { echo "desktop check: $*" >&2; exit 1; }

out=$(desktop-file-validate desktop/org.dorvikel.dorvikel.desktop 2>&1) || fail "$out"
[[ -z $out ]] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --pedantic --no-net desktop/org.dorvikel.dorvikel.metainfo.xml 2>&1) ||
    fail "$out"
# AppStream 1.0 wants <developer> in place of <developer_name>, a tag the 0.x validator (Debian
# 12) has never heard of: from that validator, that one info alone is no fault of the file's.
if [[ $(appstreamcli --version) == *" 0."* ]]; then
    out=$(grep -Ev '^I: org\.dorvikel\.dorvikel:[0-9]+: unknown-tag developer$|^$' <<<"$out" |
        sed 's/Validation was successful: infos: 1$/Validation was successful./')
fi
[[ $out == *"Validation was successful."* && $(wc -l <<<"$out") -eq 1 ]] || fail "appstreamcli: $out"
for page in desktop/dorvikel.1 desktop/dorvikel.ru.1; do
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "$out"
    [[ -z $out ]] || fail "man --warnings $page: $out"
done
lexgrog desktop/dorvikel.1 | grep -q 'dorvikel - control panel' || fail "lexgrog finds no whatis line"
lexgrog desktop/dorvikel.ru.1 | grep -q 'dorvikel - панель управления' ||
    fail "lexgrog finds no whatis line in the Russian page"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/dorvikel share/applications/org.dorvikel.dorvikel.desktop \
    share/icons/hicolor/scalable/apps/org.dorvikel.dorvikel.svg \
    share/metainfo/org.dorvikel.dorvikel.metainfo.xml share/man/man1/dorvikel.1 \
    share/man/ru/man1/dorvikel.1 share/dbus-1/interfaces/org.dorvikel.dorvikel.Panel.xml \
    share/doc/dorvikel/README.md share/doc/dorvikel/NEWS share/doc/dorvikel/LICENSE \
    share/doc/dorvikel/docs/wiring.md share/doc/dorvikel/docs/wiring.svg \
    share/doc/dorvikel/stations.example share/doc/dorvikel/settings.example; do
    [[ -f $prefix/$file ]] || fail "not installed: $file"
done
# The README and its pages link only to what is there, in the source and where they are installed.
python3 scripts/doc-links-check.py . || fail "a page links to what is not there"
python3 scripts/doc-links-check.py "$prefix/share/doc/dorvikel" ||
    fail "an installed page links to what is not installed"
# One version, the build's: the package, the metainfo's newest release, both manual pages and
# NEWS name the same, and so does the installed binary.
project=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ -n $project ]] || fail "no project version in $build/CMakeCache.txt"
for said in "debian/changelog $(dpkg-parsechangelog -S Version)" \
    "metainfo $(grep -o -m1 '<release version="[^"]*"' desktop/org.dorvikel.dorvikel.metainfo.xml | cut -d'"' -f2)" \
    "dorvikel.1 $(sed -n 's/^\.TH DORVIKEL 1 [0-9-]* "dorvikel \([^"]*\)".*/\1/p' desktop/dorvikel.1)" \
    "dorvikel.ru.1 $(sed -n 's/^\.TH DORVIKEL 1 [0-9-]* "dorvikel \([^"]*\)".*/\1/p' desktop/dorvikel.ru.1)" \
    "NEWS $(grep -m1 -o '^[0-9][0-9.]* (' NEWS | cut -d' ' -f1)"; do
    [[ ${said#* } == "$project" ]] || fail "${said% *} says version '${said#* }', the build $project"
done
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/dorvikel" --version)
[[ $version == "dorvikel $project" ]] || fail "installed binary answered '$version'"
echo "desktop check: validators silent, installed tree runs ($version)"
