#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the built package where it cannot hurt this machine: in a throwaway copy of its root
# (scripts/throwaway-root.sh) it installs, answers the debconf question both ways, upgrades to a
# rebuild with a higher version, removes, purges and meets an administrator's override and a file
# system without extended attributes (scripts/deb-scenarios.sh), then runs debian/tests through
# autopkgtest there. Needs root or sudo, for the mount namespace only; fails if the host's
# package database, group, overrides or debconf answer differ afterwards.
set -euo pipefail
out=${1:-build-deb}
jobs=${2:-$(nproc)}
fail() { echo "deb install check: $*" >&2; exit 1; }

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || fail "needs root or sudo for a mount namespace"
    sudo=(sudo)
fi
version=$(dpkg-parsechangelog -S Version)
newer=$version+1
arch=$(dpkg --print-architecture)
old_deb=$out/dorvikel_${version}_$arch.deb
new_deb=$out/dorvikel_${newer}_$arch.deb
[[ -f $old_deb ]] || fail "$old_deb is missing; make deb builds it"
# The packages of a tree already checked are not checked again (make deb says which tree).
if [[ -f $out/tree && -f $out/checked && $(<"$out/checked") == $(<"$out/tree") ]]; then
    echo "deb install check: passed before on these packages (the tree is unchanged)"
    exit 0
fi
rm -f "$out/checked"

# The same tree again with a higher version, for the upgrade: the version is raised in the build
# folder's copy only, and the build already there is reused (no clean, no tests again).
source=$out/dorvikel-$version
if [[ ! -f $new_deb ]]; then
    cp "$source/debian/changelog" "$out/changelog.committed"
    {
        printf 'dorvikel (%s) unstable; urgency=medium\n\n' "$newer"
        printf '  * The same tree rebuilt, to check the upgrade from %s.\n\n' "$version"
        printf ' -- %s  %s\n\n' "$(dpkg-parsechangelog -S Maintainer)" "$(date -R)"
        cat "$out/changelog.committed"
    } >"$source/debian/changelog"
    (cd "$source" && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -j"$jobs" -b -nc -us -uc --no-sign \
        >../build-upgrade.log 2>&1) || status=$?
    mv "$out/changelog.committed" "$source/debian/changelog"
    [[ ${status:-0} -eq 0 ]] || fail "the upgrade's rebuild failed; see $out/build-upgrade.log"
fi

host_state() {
    "${sudo[@]}" bash -c 'dpkg -l | sha256sum
        getent group dorvikel || echo "no group dorvikel"
        dpkg-statoverride --list
        debconf-show dorvikel 2>&1
        ls -ln /usr/bin/dorvikel 2>&1; getcap /usr/bin/dorvikel 2>&1'
}
before=$(host_state)
"${sudo[@]}" bash scripts/throwaway-root.sh bash scripts/deb-testbed.sh \
    "$out/dorvikel_$version.dsc" "$old_deb" "$new_deb"
after=$(host_state)
[[ $before == "$after" ]] ||
    fail "the host changed: $(diff <(echo "$before") <(echo "$after") || true)"
echo "deb install check: the host is as before (dpkg -l $(head -c 12 <<<"$before"), group, overrides, debconf)"
cp "$out/tree" "$out/checked"
