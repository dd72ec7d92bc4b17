#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on a source file of ours without its licence line (the packaging's own files are
# covered by debian/copyright; data, pictures and prose are not sources).
set -euo pipefail
missing=$(git ls-files '*.cpp' '*.h' '*.sh' '*.py' '*.awk' 'CMakeLists.txt' '*/CMakeLists.txt' \
    Makefile .ci/run | xargs grep -L 'SPDX-License-Identifier: GPL-3.0-or-later' || true)
[[ -z $missing ]] || { echo "no SPDX licence line in:" $missing >&2; exit 1; }
