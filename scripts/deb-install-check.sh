#!/usr/bin/env bash
# Installs the built package on this machine, walks its debconf question both ways with
# dpkg-reconfigure, and purges it, checking that each step leaves the binary, its group and its
# override as the maintainer scripts promise and that the purge leaves nothing behind.
set -euo pipefail
out=${1:-build-deb}
program=/usr/bin/dorvikel
fail() { echo "deb install check: $*" >&2; exit 1; }

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || fail "needs root or sudo to install the package"
    sudo=(sudo)
fi
if dpkg-query -W -f='${Status}' dorvikel 2>/dev/null | grep -q installed; then
    fail "dorvikel is already installed here; this check installs and purges its own build, so remove it first"
fi
export DEBIAN_FRONTEND=noninteractive

answer() {
    echo "dorvikel dorvikel/direct-port-access boolean $1" | "${sudo[@]}" debconf-set-selections
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive dpkg-reconfigure dorvikel
}
expect() { # owner:group mode capabilities override
    local seen
    seen="$(stat -c '%U:%G %a' "$program") [$(getcap "$program" | cut -d' ' -f2-)] [$(dpkg-statoverride --list "$program" || true)]"
    [[ $seen == "$1" ]] || fail "$2: expected '$1', found '$seen'"
}

"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive dpkg -i "$out"/dorvikel_*.deb >/dev/null
trap '"${sudo[@]}" dpkg --purge dorvikel >/dev/null 2>&1 || true' EXIT
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)
[[ $version == "dorvikel $(dpkg-parsechangelog -S Version)" ]] || fail "installed binary answered '$version'"
expect "root:root 755 [] []" "installed with the default answer"
answer true
expect "root:dorvikel 750 [cap_sys_rawio=ep] [root dorvikel 750 $program]" "after answering yes"
answer false
expect "root:root 755 [] []" "after answering no"
answer true
"${sudo[@]}" dpkg --purge dorvikel >/dev/null
trap - EXIT
[[ ! -e $program ]] || fail "the binary is still there after the purge"
! getent group dorvikel >/dev/null || fail "the group dorvikel is still there after the purge"
[[ -z $(dpkg-statoverride --list "$program") ]] || fail "the override is still there after the purge"
[[ -z $("${sudo[@]}" debconf-show dorvikel 2>/dev/null) ]] || fail "debconf still holds the answer after the purge"
echo "deb install check: default, yes, no and purge as promised ($version)"
