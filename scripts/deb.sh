#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the committed tree, beside the build folder, and checks it with
# lintian, which must say nothing.
set -euo pipefail
out=${1:-build-deb}
jobs=${2:-$(nproc)}
version=$(dpkg-parsechangelog -S Version)
source=$out/dorvikel-$version

rm -rf "$out"
mkdir -p "$source"
git ls-files -z | xargs -0 cp --parents -t "$source"
(cd "$source" && dpkg-buildpackage -j"$jobs" -us -uc --no-sign >../build.log 2>&1) ||
    { tail -40 "$out/build.log" >&2; echo "deb: the package did not build; see $out/build.log" >&2; exit 1; }

changes=$out/dorvikel_${version}_$(dpkg --print-architecture).changes
# The source declares the Policy current on the newest release we build on. An older release's
# lintian, which has never heard of that Policy, says only that it is older itself: that one tag,
# and only when lintian's own list of Policy releases lacks the declared one.
standards=$(sed -n 's/^Standards-Version: *//p' debian/control)
suppress=()
grep -q "\"$standards\(\.0\)*\"" /usr/share/lintian/data/debian-policy/releases.json ||
    suppress=(--suppress-tags newer-standards-version)
# As root, lintian adds a line of advice that is no finding of the package's.
findings=$(lintian -I --pedantic --tag-display-limit 0 "${suppress[@]}" "$changes" 2>&1 |
    grep -vx 'running with root privileges is not recommended!') || true
[[ -z $findings ]] || { echo "$findings" >&2; echo "deb: lintian is not silent" >&2; exit 1; }
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$out/dorvikel_${version}_$(dpkg --print-architecture).deb" "$unpacked"
python3 scripts/doc-links-check.py "$unpacked/usr/share/doc/dorvikel" ||
    { echo "deb: the packaged README links to what the package lacks" >&2; exit 1; }
echo "deb: $(cd "$out" && echo *.deb) built, lintian silent, its pages' links whole"
