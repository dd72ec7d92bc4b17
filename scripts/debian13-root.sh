#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a Debian 13 (trixie, amd64) root with mmdebstrap from Debian's own repositories, with
# what scripts/install-deps.sh installs there (run inside the root: the one install list). Its
# tarball is kept for the next run only with a stamp of what it was made from: the signed index
# hashes of trixie, trixie-updates and trixie-security, this script and the install list. Each run fetches the suites' InRelease again, checks their
# signatures, and makes the root afresh when any of these differs or the tarball's own checksum
# does not match. Then it unpacks the root into DIRECTORY, all under the cache's lock, so that a
# run beside it that makes the root afresh can neither mix its files in nor swap them underneath.
# Kept in ${XDG_CACHE_HOME:-~/.cache}/dorvikel/debian13 (root's, as this runs as root);
# DORVIKEL_FRESH_ROOT=1 makes it afresh regardless.
# Usage, as root: debian13-root.sh DIRECTORY
set -euo pipefail
fail() { echo "debian 13 root: $*" >&2; exit 1; }
[[ $(id -u) -eq 0 ]] || fail "needs root (mmdebstrap's root mode)"
[[ $# -eq 1 ]] || fail "usage: $0 DIRECTORY"
into=$1
here=$(cd "$(dirname "$0")" && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/dorvikel/debian13
tarball=$cache/root.tar
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
mirror=http://deb.debian.org/debian
security=http://deb.debian.org/debian-security
suites=("$mirror trixie" "$mirror trixie-updates" "$security trixie-security")
mkdir -p "$cache" "$into"
exec {lock}>"$cache/lock"
flock "$lock"

# The index hashes of each suite's signed InRelease: they change when a package does, where the
# file's date and signature change daily.
stamp() {
    local fetched
    fetched=$(mktemp -d)
    trap 'rm -rf "$fetched"' RETURN
    for suite in "${suites[@]}"; do
        read -r url name <<<"$suite"
        /usr/lib/apt/apt-helper download-file "$url/dists/$name/InRelease" "$fetched/$name" \
            >/dev/null 2>&1 || fail "cannot fetch $url/dists/$name/InRelease; is the network up?"
        gpgv --keyring "$keyring" "$fetched/$name" 2>/dev/null ||
            fail "$url/dists/$name/InRelease is not signed by a key in $keyring"
        echo "$url $name"
        awk '/^SHA256:/ { on = 1; next } /^[^ ]/ { on = 0 } on' "$fetched/$name"
    done
    sha256sum <"$here/debian13-root.sh"
    sha256sum <"$here/install-deps.sh"
}
wanted=$(stamp)

make_root() {
    echo "debian 13 root: making it afresh in $cache (log: $cache/mmdebstrap.log)"
    rm -f "$tarball" "$cache/stamp" "$cache/root.tar.sha256"
    # mmdebstrap mounts /proc, /sys and /dev into the root it makes: in a mount namespace of its
    # own, those go with it however it ends, and a run stopped halfway leaves only its files,
    # which the next one removes.
    rm -rf --one-file-system "$cache/tmp"
    mkdir "$cache/tmp"
    # make and git are what a person has who clones the tree and types make; the rest comes from
    # the install step itself, as it does for them.
    # shellcheck disable=SC2016 # "$1" is the root's path, given to each hook by mmdebstrap
    TMPDIR=$cache/tmp unshare --mount --propagation private \
        mmdebstrap --variant=apt --format=tar --architectures=amd64 \
        --include=make,git,ca-certificates --keyring="$keyring" \
        --customize-hook="upload '$here/install-deps.sh' /tmp/install-deps.sh" \
        --customize-hook='chroot "$1" bash /tmp/install-deps.sh' \
        --customize-hook='rm "$1"/tmp/install-deps.sh' \
        trixie "$tarball.partial" \
        "deb $mirror trixie main" "deb $mirror trixie-updates main" \
        "deb $security trixie-security main" >"$cache/mmdebstrap.log" 2>&1 ||
        { tail -30 "$cache/mmdebstrap.log" >&2; fail "mmdebstrap failed; see $cache/mmdebstrap.log"; }
    mv "$tarball.partial" "$tarball"
    (cd "$cache" && sha256sum root.tar >root.tar.sha256)
    echo "$wanted" >"$cache/stamp"
}

if [[ -z ${DORVIKEL_FRESH_ROOT:-} && -f $tarball && -f $cache/stamp && -f $cache/root.tar.sha256 ]] &&
    [[ $wanted == "$(cat "$cache/stamp")" ]] &&
    (cd "$cache" && sha256sum --quiet --check root.tar.sha256 >/dev/null 2>&1); then
    echo "debian 13 root: kept, the suites and install list as when it was made"
else
    make_root
fi
tar --numeric-owner --xattrs --xattrs-include='*' -C "$into" -xf "$tarball"
