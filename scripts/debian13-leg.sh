#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian 13 leg of make test: a fresh clone of this tree (its HEAD and the working tree's
# changes, as make test checks what is there) built and checked inside a Debian 13 root
# (scripts/debian13-root.sh), unpacked afresh for this run in a private mount, network, IPC,
# host-name and process namespace: nothing of this machine's buses, displays or processes is
# reachable from it. There it runs each step below as make does here, with its output in LOG;
# it prints one line per step and the end of each failed step's output, and fails if any step
# failed. Needs root or sudo, for mmdebstrap and the namespaces.
# Every compile in the root, the package's too, goes through ccache with its cache in CACHE,
# bind-mounted into the root: that folder belongs to this clone's build folder, so a re-run after a
# one-line change compiles one file, while a fresh clone (CI's) compiles everything and no clone
# takes objects from another. The summary says for each step how many compiles the cache served.
# Usage: debian13-leg.sh JOBS LOG CACHE
set -euo pipefail
steps=(build format-check test-plain atspi-check remote-check wayland-check hwtest deb-check)
fail() { echo "debian 13 leg: $*" >&2; exit 1; }

if [[ -n ${DEBIAN13_SCRATCH:-} ]]; then
    # Inside the namespaces: the clone into the root, the mounts, the steps.
    scratch=$DEBIAN13_SCRATCH root=$DEBIAN13_SCRATCH/root
    mkdir "$scratch/steps" "$root/src"
    mv "$scratch/tree" "$root/src/dorvikel"
    # The root a mount point of its own, so that a mount namespace made inside it (the package's
    # throwaway root) can change its propagation, as on a machine.
    mount --bind "$root" "$root"

    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    for fresh in tmp run dev/shm; do
        mount -t tmpfs -o mode=1777 debian13 "$root/$fresh"
    done
    chmod 0755 "$root/run"
    mkdir -m 1777 "$root/run/lock"
    mkdir "$root/var/cache/dorvikel-ccache"
    mount --bind "$DEBIAN13_CACHE" "$root/var/cache/dorvikel-ccache"

    # CMake takes its compiler launcher from the environment, and dpkg-buildpackage and debhelper
    # pass the environment on to the package's CMake: one setting covers every build.
    in_root() {
        chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            HOME=/root LANG=C.UTF-8 TERM=dumb CMAKE_CXX_COMPILER_LAUNCHER=ccache \
            CCACHE_DIR=/var/cache/dorvikel-ccache CCACHE_MAXSIZE=1G "$@"
    }
    # ", N of M compiles from the cache" for a step that compiled, else nothing.
    from_cache() {
        in_root ccache --print-stats | awk -F '\t' '
            $1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { hits += $2 }
            $1 == "cache_miss" { misses += $2 }
            END { if (hits + misses) printf ", %d of %d compiles from the cache", hits, hits + misses }'
    }
    status=0
    for step in "${steps[@]}"; do
        if [[ ${built:-yes} == no ]]; then
            echo "$step: not run, the build failed" >>"$scratch/summary"
            continue
        fi
        start=$SECONDS
        step_status=0
        in_root ccache --zero-stats >/dev/null
        in_root make -C /src/dorvikel JOBS="$DEBIAN13_JOBS" "$step" >"$scratch/steps/$step" 2>&1 ||
            step_status=$?
        { echo "===== make $step (exit $step_status, $((SECONDS - start)) s)"; cat "$scratch/steps/$step"; } \
            >>"$DEBIAN13_LOG"
        took="$((SECONDS - start)) s$(from_cache)"
        if [[ $step_status -eq 0 ]]; then
            echo "$step: passed, $took" >>"$scratch/summary"
        else
            echo "$step: FAILED (exit $step_status), $took" >>"$scratch/summary"
            status=1
            [[ $step != build ]] || built=no
        fi
    done
    exit "$status"
fi

usage="usage: $0 JOBS LOG CACHE"
jobs=${1:?$usage} log=${2:?$usage} cache=${3:?$usage}
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || fail "needs root or sudo (mmdebstrap and namespaces)"
    exec sudo bash "$0" "$@"
fi
top=$(git rev-parse --show-toplevel)
mkdir -p "$(dirname "$log")"
log=$(realpath "$log")
: >"$log"
mkdir -p "$cache"
cache=$(realpath "$cache")
start=$SECONDS
scratch=$(mktemp -d "${TMPDIR:-/var/tmp}/dorvikel-debian13.XXXXXX")

# The tree as it is now, before the root is ready: its HEAD, then the changes to tracked files
# and the files git does not ignore.
tree=$scratch/tree
git clone --quiet --no-checkout "$top" "$tree"
git -C "$tree" checkout --quiet --detach "$(git -C "$top" rev-parse HEAD)"
git -C "$top" diff --binary HEAD >"$scratch/changes.diff"
[[ ! -s $scratch/changes.diff ]] || git -C "$tree" apply --binary "$scratch/changes.diff"
(cd "$top" && git ls-files --others --exclude-standard -z | tar --null --files-from=- -cf -) |
    tar -C "$tree" -xf -

# Each long step runs in a process group of its own: stopped from outside, the leg ends that
# group whole (mmdebstrap and apt, or the namespace, whose first process takes every process in
# it along: unshare --kill-child), waits for it, and still removes its scratch. unshare ignores
# SIGTERM while it waits, and the namespace's first process takes no signal it has no handler
# for, so a group still there after ten seconds is killed outright.
child='' stopped=''
trap 'stopped=yes; [[ -z $child ]] || kill -TERM -- "-$child" 2>/dev/null' INT TERM HUP
apart() {
    local status=0 waited=0
    setsid "$@" &
    child=$!
    wait "$child" || status=$?
    while [[ -n $stopped ]] && kill -0 "$child" 2>/dev/null; do
        sleep 1
        ((++waited < 10)) || kill -KILL -- "-$child" 2>/dev/null || true
    done
    [[ -z $stopped ]] || wait "$child" 2>/dev/null || true
    child=''
    return "$status"
}

status=0 made=''
if apart bash scripts/debian13-root.sh "$scratch/root" >>"$log" 2>&1; then
    how="made afresh"
    grep -q '^debian 13 root: kept' "$log" && how=kept
    made="$((SECONDS - start)) s, $how, unpacked"
    echo "debian 13 leg: the root in $made"
    [[ -n $stopped ]] ||
        DEBIAN13_SCRATCH=$scratch DEBIAN13_JOBS=$jobs DEBIAN13_LOG=$log DEBIAN13_CACHE=$cache \
            apart unshare --mount --net --ipc --uts --pid --fork --kill-child --propagation private \
            bash "$0" >>"$log" 2>&1 || status=$?
elif [[ -z $stopped ]]; then
    status=1
    tail -30 "$log"
    echo "debian 13 leg: no Debian 13 root (see $log)"
fi
[[ -z $stopped ]] || { status=1; echo "debian 13 leg: stopped"; }
# The root's compiles wrote the cache as root: it is given back to the clone's owner, who can
# then still remove the build folder that holds it.
chown -R --reference="$top" "$cache"

sed 's/^/debian 13 leg: /' "$scratch/summary" 2>/dev/null || true
while read -r failed; do
    echo "----- debian 13 leg: the end of make $failed:"
    tail -40 "$scratch/steps/$failed"
done < <(sed -n 's/: FAILED.*//p' "$scratch/summary" 2>/dev/null)
# The namespace's mounts went with it; nothing of /dev or /sys can be under the scratch here.
if findmnt -rn -o TARGET | grep -q "^$scratch"; then
    echo "debian 13 leg: $scratch still has mounts; left in place" >&2
    status=1
else
    rm -rf --one-file-system "$scratch"
fi
if [[ $status -eq 0 ]]; then
    echo "debian 13 leg: PASSED in $((SECONDS - start)) s (log: $log)"
else
    echo "debian 13 leg: FAILED in $((SECONDS - start)) s (log: $log)"
fi
exit "$status"
