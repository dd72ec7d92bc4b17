#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command beside a throwaway copy of this machine's own root: overlays with the host's
# file systems as read-only lower layers and a tmpfs as the upper one, mounted in a private mount
# namespace, so nobody else sees them. The command finds the copy's path in $THROWAWAY_ROOT and
# enters it with chroot; whatever it installs, adds or removes there lands in the tmpfs, which is
# gone when the command ends. No network and no debootstrap: the copy has exactly the host's
# packages, and the host's package database, users, groups and /usr are never written.
# Usage, as root: throwaway-root.sh COMMAND [ARGUMENT...]
set -euo pipefail
fail() { echo "throwaway root: $*" >&2; exit 1; }
[[ $(id -u) -eq 0 ]] || fail "needs root (a mount namespace and overlays)"
[[ $# -gt 0 ]] || fail "usage: $0 COMMAND [ARGUMENT...]"

if [[ -z ${THROWAWAY_SCRATCH:-} ]]; then
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/dorvikel-root.XXXXXX")
    status=0
    THROWAWAY_SCRATCH=$scratch unshare --mount --propagation private bash "$0" "$@" || status=$?
    rmdir "$scratch"
    exit "$status"
fi

scratch=$THROWAWAY_SCRATCH
root=$scratch/root
mount -t tmpfs -o mode=0755 throwaway "$scratch"
mkdir "$root"
overlay() { # a host mount point, laid over itself inside the copy
    local layer=$scratch/layers/${1//\//_}
    mkdir -p "$layer/upper" "$layer/work"
    mount -t overlay throwaway -o "lowerdir=$1,upperdir=$layer/upper,workdir=$layer/work" "$root$1"
}
overlay /
# The system's own files may live on file systems of their own; each gets its overlay too.
while read -r target; do
    overlay "$target"
done < <(findmnt -rn -o TARGET | grep -E '^/(usr|var|etc|opt|srv)(/|$)' | sort)

for tree in proc sys dev; do
    mount --rbind "/$tree" "$root/$tree"
done
# Fresh where programs leave sockets and scratch files: nothing reaches the host's buses.
for tree in tmp run dev/shm; do
    mount -t tmpfs -o mode=1777 throwaway "$root/$tree"
done
chmod 0755 "$root/run"
mkdir -m 1777 "$root/run/lock"

THROWAWAY_ROOT=$root "$@"
