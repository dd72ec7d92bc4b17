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

changes=$out/dorvikel_${version}_$(dpkg --print-architecture).changes
deb=$out/dorvikel_${version}_$(dpkg --print-architecture).deb

# The tree the package is built from: the files git tracks, as they are now.
tree=$( (git ls-files -s; git diff) | sha256sum | cut -d' ' -f1)
if [[ -f $out/tree && $(<"$out/tree") == "$tree" && -f $deb && -f $changes &&
    -f $out/dorvikel_$version.dsc ]]; then
    echo "deb: $(cd "$out" && echo *.deb) as last built and checked (the tree is unchanged)"
    exit 0
fi
rm -f "$out/tree"

# The copy of the tree keeps its package build folder between runs, and only the files whose
# text changed are copied again, so that a one-line change compiles one file; a fresh clone
# (CI) builds from nothing.
[[ -d $source/debian/build ]] || { rm -rf "$out"; mkdir -p "$source"; }
git ls-files -z | while IFS= read -r -d '' file; do
    cmp -s "$file" "$source/$file" || cp --parents -p "$file" "$source"
done
# Everything else of the last run goes (debhelper's logs too, or it would skip its steps), so
# the package is made from this tree; only the compiler's output stays.
(cd "$source" && find . ! -type d ! -path './debian/build/*' -printf '%P\n') | sort >"$out/copied"
git ls-files | sort | comm -23 "$out/copied" - | (cd "$source" && xargs -r -d '\n' rm -f)
find "$source" -depth -mindepth 1 -type d -empty ! -path "$source/debian/build*" -delete
# The source package from the tracked files alone, then the binary one from the kept build
# folder; the upgrade's package of the install check is made again from this one.
rm -f "$out"/*.deb "$out"/*.changes "$out"/*.buildinfo "$out"/*.dsc "$out"/*.tar.*
(cd "$out" && dpkg-source --tar-ignore=debian/build -b "dorvikel-$version" >source.log 2>&1) ||
    { cat "$out/source.log" >&2; echo "deb: the source package did not build" >&2; exit 1; }
(cd "$source" && dpkg-buildpackage -b -nc -j"$jobs" -us -uc --no-sign >../build.log 2>&1) ||
    { tail -40 "$out/build.log" >&2; echo "deb: the package did not build; see $out/build.log" >&2; exit 1; }

# The source declares the Policy current on the newest release we build on. An older release's
# lintian, which has never heard of that Policy, says only that it is older itself: that one tag,
# and only when lintian's own list of Policy releases lacks the declared one.
standards=$(sed -n 's/^Standards-Version: *//p' debian/control)
suppress=()
grep -q "\"$standards\(\.0\)*\"" /usr/share/lintian/data/debian-policy/releases.json ||
    suppress=(--suppress-tags newer-standards-version)
# As root, lintian adds a line of advice that is no finding of the package's.
findings=$(lintian -I --pedantic --tag-display-limit 0 "${suppress[@]}" "$changes" \
    "$out/dorvikel_$version.dsc" 2>&1 |
    grep -vx 'running with root privileges is not recommended!') || true
[[ -z $findings ]] || { echo "$findings" >&2; echo "deb: lintian is not silent" >&2; exit 1; }
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
python3 scripts/doc-links-check.py "$unpacked/usr/share/doc/dorvikel" ||
    { echo "deb: the packaged README links to what the package lacks" >&2; exit 1; }
echo "$tree" >"$out/tree"
echo "deb: $(cd "$out" && echo *.deb) built, lintian silent, its pages' links whole"
