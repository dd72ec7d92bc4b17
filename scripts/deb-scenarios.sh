#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's life inside a throwaway root (scripts/deb-install-check.sh puts it there): its
# debconf question answered both ways, an upgrade, a removal without purge, an administrator's
# own override, a file system without extended attributes, and purges, each step checked against
# what the maintainer scripts promise. Never run it on a machine you care about.
# Usage: deb-scenarios.sh OLD.deb NEW.deb
set -euo pipefail
old_deb=$1 new_deb=$2
program=/usr/bin/dorvikel
export DEBIAN_FRONTEND=noninteractive
scenario=
fail() { echo "deb check: $scenario: $*" >&2; exit 1; }
begin() { scenario=$1; }
passed() { echo "deb check: $scenario: as promised"; }

# owner:group mode [capabilities] [override] group answer=...
state() {
    if [[ -e $program ]]; then
        printf '%s [%s]' "$(stat -c '%U:%G %a' "$program")" "$(getcap "$program" | cut -d' ' -f2-)"
    else
        printf 'no binary'
    fi
    printf ' [%s]' "$(dpkg-statoverride --list "$program" || true)"
    getent group dorvikel >/dev/null && printf ' group' || printf ' no group'
    printf ' answer=%s\n' "$(debconf-show dorvikel 2>/dev/null | sed -n 's/^. dorvikel\/direct-port-access: //p')"
}
expect() { # state, step
    local seen
    seen=$(state)
    [[ $seen == "$1" ]] || fail "$2: expected '$1', found '$seen'"
}
# What a user outside every group of the binary's meets: the program, or "Permission denied".
ordinary_user_runs() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version >/dev/null 2>&1
}
# Quiet unless it fails; then its standard error says why.
quietly() { "$@" >/dev/null 2>"$errors" || fail "$*: $(cat "$errors")"; }
preseed() { echo "dorvikel dorvikel/direct-port-access boolean $1" | debconf-set-selections; }
answer() {
    preseed "$1"
    quietly dpkg-reconfigure dorvikel
}
installed_version() { dpkg-query -W -f='${Version}' dorvikel; }
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

granted="root:dorvikel 750 [cap_sys_rawio=ep] [root dorvikel 750 $program] group answer=true"
old_version=$(dpkg-deb -f "$old_deb" Version)
new_version=$(dpkg-deb -f "$new_deb" Version)

begin "a clean start"
# The host's own installation, if any, is purged here only: this root is a copy. So is one by
# cmake --install, which would come first on PATH.
if dpkg-query -W -f='${Status}' dorvikel 2>/dev/null | grep -qv 'not-installed'; then
    quietly dpkg --purge dorvikel
fi
rm -f /usr/local/bin/dorvikel
dpkg-statoverride --list "$program" >/dev/null && dpkg-statoverride --remove "$program"
if getent group dorvikel >/dev/null; then delgroup --quiet --system dorvikel; fi
echo PURGE | debconf-communicate dorvikel >/dev/null
expect "no binary [] no group answer=" "before installing"

begin "install, answer yes, no, yes"
quietly dpkg -i "$old_deb"
[[ $(installed_version) == "$old_version" ]] || fail "installed $(installed_version), not $old_version"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)
[[ $version == "dorvikel ${old_version%%+*}" ]] || fail "the installed binary answered '$version'"
expect "root:root 755 [] [] no group answer=false" "installed with the default answer"
ordinary_user_runs || fail "an ordinary user cannot run the program with the default answer"
answer true
expect "$granted" "after answering yes"
! ordinary_user_runs || fail "a user outside the group runs the program after answering yes"
answer false
expect "root:root 755 [] [] group answer=false" "after answering no"
ordinary_user_runs || fail "an ordinary user cannot run the program after answering no"
answer true
expect "$granted" "after answering yes again"
passed

begin "upgrade $old_version to $new_version with direct access granted"
quietly dpkg --unpack "$new_deb"
# The new binary comes without the capability; the override is dpkg's to apply on unpacking.
expect "root:dorvikel 750 [] [root dorvikel 750 $program] group answer=true" "unpacked"
quietly dpkg --configure dorvikel
[[ $(installed_version) == "$new_version" ]] || fail "installed $(installed_version), not $new_version"
expect "$granted" "configured"
passed

begin "removal without purge, then installed again"
quietly dpkg --remove dorvikel
expect "no binary [] group answer=true" "removed"
quietly dpkg -i "$new_deb"
expect "$granted" "installed again with the answer kept"
quietly dpkg --purge dorvikel
expect "no binary [] no group answer=" "purged"
passed

begin "the administrator's own override"
# Mode 0755 is open to every user, so yes must not give the capability; 0750 keeps the program
# from everyone outside the group, so it may.
for case in "root root 755:[]:refused" "root adm 750:[cap_sys_rawio=ep]:granted"; do
    IFS=: read -r owner_group_mode capabilities outcome <<<"$case"
    read -r owner group mode <<<"$owner_group_mode"
    dpkg-statoverride --add "$owner" "$group" "$mode" "$program"
    preseed true
    quietly dpkg -i "$new_deb"
    kept="[$owner $group $mode $program]"
    expect "$owner:$group $mode $capabilities $kept no group answer=true" "override $mode, answer yes"
    if [[ $outcome == refused ]]; then
        grep -q "not given the capability cap_sys_rawio.*lets every user run it" "$errors" ||
            fail "override $mode, answer yes: nothing said on standard error: $(cat "$errors")"
    else
        ! grep -q '^dorvikel:' "$errors" || fail "override $mode, answer yes: $(cat "$errors")"
    fi
    answer false
    expect "$owner:$group $mode [] $kept no group answer=false" "override $mode, answer no"
    quietly dpkg --purge dorvikel
    expect "no binary $kept no group answer=" "override $mode, purged"
    dpkg-statoverride --remove "$program"
done
passed

begin "a file system without extended attributes"
# /usr/bin gets a ramfs upper layer, which refuses security.capability as vfat or NFS would.
layers=$(mktemp -d)
mount -t ramfs noxattr "$layers"
mkdir "$layers/upper" "$layers/work"
mount -t overlay noxattr -o "lowerdir=/usr/bin,upperdir=$layers/upper,workdir=$layers/work" /usr/bin
# Lazily: umount itself runs from the layer it takes away.
trap 'umount --lazy /usr/bin; umount --lazy "$layers"; rmdir "$layers"; rm -f "$errors"' EXIT
preseed true
quietly dpkg -i "$new_deb"
expect "root:root 755 [] [] group answer=true" "answer yes"
grep -q "could not give $program the capability cap_sys_rawio.*extended attributes" "$errors" ||
    fail "nothing clear said on standard error: $(cat "$errors")"
ordinary_user_runs || fail "an ordinary user cannot run the program"
quietly dpkg --purge dorvikel
expect "no binary [] no group answer=" "purged"
passed
