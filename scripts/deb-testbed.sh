#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Inside throwaway-root.sh's namespace: the package's scenarios (scripts/deb-scenarios.sh) in the
# throwaway root, then its autopkgtest (debian/tests) through autopkgtest's chroot testbed on the
# same root, its deb-scenarios having left it purged.
# Usage: throwaway-root.sh deb-testbed.sh SOURCE.dsc OLD.deb NEW.deb
set -euo pipefail
dsc=$1 old_deb=$2 new_deb=$3
root=${THROWAWAY_ROOT:?runs inside scripts/throwaway-root.sh}

# Every package the tests need is the host's already (scripts/install-deps.sh): the copy looks
# nowhere else for them, and does not index manual pages on each install.
rm -f "$root"/etc/apt/sources.list "$root"/etc/apt/sources.list.d/* "$root"/var/lib/man-db/auto-update

check=$root/tmp/deb-check
mkdir "$check"
cp scripts/deb-scenarios.sh "$old_deb" "$new_deb" "$check"
chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    bash /tmp/deb-check/deb-scenarios.sh "/tmp/deb-check/${old_deb##*/}" "/tmp/deb-check/${new_deb##*/}"
echo "deb check: scenarios took $SECONDS s"

# The results stay in the namespace's scratch; the summary is what the run shows.
results=$THROWAWAY_SCRATCH/autopkgtest
status=0
autopkgtest --no-built-binaries --output-dir "$results" "$dsc" "$old_deb" \
    -- chroot "$root" >"$THROWAWAY_SCRATCH/autopkgtest.log" 2>&1 || status=$?
if [[ $status -ne 0 || ! -s $results/summary ]]; then
    cat "$THROWAWAY_SCRATCH/autopkgtest.log" >&2
    echo "deb check: autopkgtest failed (exit $status)" >&2
    exit 1
fi
sed 's/^/autopkgtest: /' "$results/summary"
echo "deb check: scenarios and autopkgtest, $SECONDS s in all"
