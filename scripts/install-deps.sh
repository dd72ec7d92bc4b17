#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages DORVIKEL needs to build, test and run; only those missing.
set -euo pipefail

# Debian 12 and 13 alike: each package by the name both releases give it. A minimal install or
# a container root has no more than the essential set, so the checks' own tools are named too.
packages=(
    git make g++ cmake ninja-build pkgconf ccache
    qt6-base-dev libglib2.0-dev libdbus-1-dev libcap-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev lld clang-format clang-tidy
    fonts-paratype fonts-liberation2
    xvfb xauth strace locales python3-pyatspi python3-dbus at-spi2-core dbus dbus-bin playerctl sigrok-cli
    gtkwave
    libqt6svg6 desktop-file-utils appstream man-db librsvg2-bin weston qt6-wayland
    qt6ct imagemagick xdotool
    build-essential debhelper dpkg-dev lintian libcap2-bin adduser autopkgtest mount mmdebstrap
)
# The booted hardware test's guest: a kernel, busybox, an emulator and xz for a kernel's
# compressed modules, without the desktop and firmware packages they recommend.
guest_packages=(qemu-system-x86 linux-image-amd64 busybox-static cpio xz-utils)

missing_of() {
    for p in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
        [[ "$status" == "install ok installed" ]] || echo "$p"
    done
}
mapfile -t missing < <(missing_of "${packages[@]}")
mapfile -t missing_guest < <(missing_of "${guest_packages[@]}")
[[ ${#missing[@]} -eq 0 && ${#missing_guest[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]} ${missing_guest[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null ||
        { echo "Need root or sudo to install: ${missing[*]} ${missing_guest[*]}" >&2; exit 1; }
    sudo=(sudo)
fi
install=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq)
"${sudo[@]}" apt-get update -qq
[[ ${#missing[@]} -eq 0 ]] || "${install[@]}" "${missing[@]}"
[[ ${#missing_guest[@]} -eq 0 ]] || "${install[@]}" --no-install-recommends "${missing_guest[@]}"
