#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# make test leaves the source tree as it found it: "save" notes the tree's state before the
# tests, "check" fails if any file tracked or not ignored has appeared, gone or changed since.
set -euo pipefail
saved=build/.tree-state
state() {
    git status --porcelain --untracked-files=all
    git diff HEAD --binary
    git ls-files --others --exclude-standard -z | xargs -0 -r sha256sum
}
case $1 in
save)
    mkdir -p build
    state | sha256sum >"$saved"
    ;;
check)
    if [[ $(state | sha256sum) != $(cat "$saved") ]]; then
        echo "make test changed the source tree:" >&2
        git status --porcelain --untracked-files=all >&2
        exit 1
    fi
    echo "source tree: as make test found it"
    ;;
esac
