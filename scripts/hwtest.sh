#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Boots Debian's own kernel under QEMU (software emulation; no KVM needed) with an ISA parallel
# port at 0x378 and an initramfs of static busybox, the kernel's parallel-port modules and the
# static port test, and runs that test as root, as a member of lp, as a user without access,
# while another process holds the device, and as a user running a copy with the capability
# (on the direct way the window's side must run 888-890 itself and fault on any other port, and
# the server refuse writes; where fs.suid_dumpable is 1 that user must still neither trace the
# port server nor read its memory, and a device path that only the capability opens, /dev/port,
# must be refused); a
# second boot with the port at 0x278 checks the direct way's warning, and dorvikel --diagnose
# runs as root, as lp (also with --device) and as a stranger. The guest's output comes back
# on the serial line.
set -euo pipefail
build=${1:-build}
guest_test=$build/tests/hardware/dorvikel_guest_port_test
program=$build/dorvikel
fail() { echo "hwtest: $*" >&2; exit 1; }

kernel=$(ls /boot/vmlinuz-*-amd64 2>/dev/null | sort -V | tail -1) || true
[[ -n $kernel && -r $kernel ]] ||
    fail "no readable Debian kernel in /boot (package linux-image-amd64; make deps installs it)"
release=${kernel#/boot/vmlinuz-}
modules=/lib/modules/$release/kernel/drivers
# The parallel-port modules, in the order they load. Debian 12's kernel ships them as .ko,
# Debian 13's as .ko.xz; the guest gets them uncompressed, as its busybox insmod takes them.
module_paths=(parport/parport parport/parport_pc char/ppdev)
module_of() { # path below drivers, without the ending
    local file
    for file in "$modules/$1.ko" "$modules/$1.ko.xz"; do
        [[ -r $file ]] && { echo "$file"; return 0; }
    done
    fail "missing $modules/$1.ko or .ko.xz (package linux-image-amd64)"
}
for path in "${module_paths[@]}"; do module_of "$path" >/dev/null; done
for need in /bin/busybox "$guest_test"; do
    [[ -r $need ]] || fail "missing $need (package busybox-static; the test is built by make build)"
done
command -v qemu-system-x86_64 >/dev/null || fail "missing qemu-system-x86_64 (package qemu-system-x86)"
command -v cpio >/dev/null || fail "missing cpio (package cpio)"
command -v xz >/dev/null || fail "missing xz (package xz-utils)"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
chmod 0755 "$root"
mkdir -p "$root"/{bin,dev,proc,sys,tmp,etc,modules}
cp /bin/busybox "$root/bin/"
for applet in sh mount insmod chown chgrp chmod su sleep cat echo poweroff rm cp; do
    ln -s busybox "$root/bin/$applet"
done
for path in "${module_paths[@]}"; do
    file=$(module_of "$path")
    if [[ $file == *.xz ]]; then
        xz -dc "$file" >"$root/modules/${path##*/}.ko"
    else
        cp "$file" "$root/modules/"
    fi
done
cp "$guest_test" "$root/bin/port-test"
# The program itself for its --diagnose, with the shared libraries it loads.
strip -o "$root/bin/dorvikel" "$program"
ldd "$program" | grep -o '/[^ ]*' | while read -r library; do
    cp --parents -L "$library" "$root"
done
cat >"$root/etc/passwd" <<'USERS'
root:x:0:0:root:/:/bin/sh
listener:x:1000:1000:member of lp:/tmp:/bin/sh
stranger:x:1001:1001:no access:/tmp:/bin/sh
rawio:x:1002:1002:runs the copy with cap_sys_rawio:/tmp:/bin/sh
USERS
cat >"$root/etc/group" <<'GROUPS'
root:x:0:
lp:x:7:listener
listener:x:1000:
stranger:x:1001:
rawio:x:1002:
GROUPS
cat >"$root/init" <<'INIT'
#!/bin/sh
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
chmod 1777 /tmp
insmod /modules/parport.ko
insmod /modules/parport_pc.ko
insmod /modules/ppdev.ko
# As Debian's udev rules leave it.
chown root:lp /dev/parport0 && chmod 0660 /dev/parport0
diagnose() { # name user [option]
    echo "hwtest: run $1"
    if [ "$2" = root ]; then /bin/dorvikel --diagnose $3; else su -s /bin/sh -c "/bin/dorvikel --diagnose $3" "$2"; fi
    echo "hwtest: status $1 $?"
}
# Booted with the port elsewhere: only what the program says of it.
if grep -q hwtest=moved /proc/cmdline; then
    diagnose diagnose-moved root
    echo "hwtest: done"
    poweroff -f
fi
run() { # name user filter [program] [option]
    echo "hwtest: run $1"
    program=${4:-/bin/port-test}
    if [ "$2" = root ]; then $program --gtest_brief=1 --gtest_color=no --gtest_filter="$3" $5
    else su -s /bin/sh -c "$program --gtest_brief=1 --gtest_color=no --gtest_filter='$3' $5" "$2"; fi
    echo "hwtest: status $1 $?"
}
diagnose diagnose-root root
diagnose diagnose-lp listener
diagnose diagnose-stranger stranger
diagnose diagnose-device listener "--device /dev/parport0"
run direct root 'DirectWay.*'
run device listener 'DeviceWay.*'
# A copy given the capability, run by a user who has no other access; after the device's run,
# which leaves the data lines driving.
cp /bin/port-test /bin/port-test-rawio && chmod 0755 /bin/port-test-rawio
/bin/port-test --grant-rawio /bin/port-test-rawio
run capability rawio 'DirectWay.*' /bin/port-test-rawio
# That copy is root's, 0755, in root's folders: the one the direct way is taken from. The
# capability on a copy its user owns (who could change it through a shared mapping and keep
# it), or on root's copy in a folder that user owns (where a rename could replace it), is
# refused. The capability goes after chown, which clears it.
cp /bin/port-test /bin/port-test-owned && chown rawio:rawio /bin/port-test-owned
/bin/port-test --grant-rawio /bin/port-test-owned
run owned-copy rawio 'RefusedCopy.OwnedByItsUser' /bin/port-test-owned
busybox mkdir /tmp/rawio-bin && chown rawio:rawio /tmp/rawio-bin && chmod 0755 /tmp/rawio-bin
cp /bin/port-test /tmp/rawio-bin/port-test && /bin/port-test --grant-rawio /tmp/rawio-bin/port-test
run copy-in-users-folder rawio 'RefusedCopy.InAFolderItsUserCanChange' /tmp/rawio-bin/port-test
# Where an administrator lets a process started with a capability dump core, the kernel leaves
# it traceable by its user unless it says otherwise.
echo 1 >/proc/sys/fs/suid_dumpable
run untraceable rawio 'Untraceable.*' /bin/port-test-rawio
echo 0 >/proc/sys/fs/suid_dumpable
# /dev/port's group given to that user, as kmem's members have it: with the capability the
# device would open, so a named device path is opened only once the capability is gone.
chgrp rawio /dev/port && chmod 0660 /dev/port
echo "hwtest: run open-port"
su -s /bin/sh -c "/bin/port-test-rawio --open-device /dev/port" rawio
echo "hwtest: status open-port $?"
chgrp root /dev/port && chmod 0640 /dev/port
orphan() { # name user program
    echo "hwtest: run $1"
    if [ "$2" = root ]; then $3 --kill-window; else su -s /bin/sh -c "$3 --kill-window" "$2"; fi
    echo "hwtest: status $1 $?"
}
orphan orphan-root root /bin/port-test
orphan orphan-capability rawio /bin/port-test-rawio
run none stranger 'NoAccess.*'
su -s /bin/sh -c '/bin/port-test --hold-device 5 /tmp/claimed' listener &
tries=0
while [ ! -e /tmp/claimed ] && [ $tries -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
run held listener 'HeldDevice.*'
wait
rm -f /tmp/claimed
su -s /bin/sh -c '/bin/port-test --hold-device 5 /tmp/claimed' listener &
tries=0
while [ ! -e /tmp/claimed ] && [ $tries -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
run held-alarm-blocked listener 'HeldDevice.*' /bin/port-test --block-alarm
wait
# The receiver's state kept between starts through the device: a first start with nothing kept,
# switched off, then a new start of its own.
export XDG_STATE_HOME=/tmp/kept
run kept-first root 'KeptState.AFirstStart*:KeptState.SwitchedOff*'
run kept-again root 'KeptState.ANewStart*'
# A start as left: the direct way reads the registers, and through the device a run that keeps
# the tuning, then a new start of its own.
export XDG_STATE_HOME=/tmp/asleft
run asleft-direct root 'AsLeft.TheDirectWay*'
run asleft-kept root 'AsLeft.TheDeviceKeeps*'
run asleft-again root 'AsLeft.ANewStart*'
unset XDG_STATE_HOME
echo "hwtest: done"
poweroff -f
INIT
chmod +x "$root/init"
# Root's files in the guest whoever builds it: the direct way is taken only from those.
(cd "$root" && find . | cpio -o -H newc -R 0:0 --quiet | gzip -1) >"$root.cpio.gz"
trap 'rm -rf "$root" "$root.cpio.gz"' EXIT

boot() { # extra kernel arguments, then QEMU's parallel port
    local append=$1
    shift
    timeout 120 qemu-system-x86_64 -machine pc -accel tcg -m 512 -smp 1 -nodefaults \
        -no-reboot -display none -serial stdio "$@" \
        -kernel "$kernel" -initrd "$root.cpio.gz" \
        -append "console=ttyS0 panic=-1 quiet $append" 2>&1 | tr -d '\r' || true
}
start=$(date +%s)
log=$(boot "" -parallel null)
# A port at 0x278, as a card or the firmware may place it: the direct way's warning.
moved=$(boot hwtest=moved -chardev null,id=moved -device isa-parallel,chardev=moved,iobase=0x278,irq=5)
seconds=$(($(date +%s) - start))
printf '%s\n' "$log" | sed -n '/hwtest: run diagnose-root/,$p'
printf '%s\n' "$moved" | sed -n '/hwtest: run diagnose-moved/,$p'
for run in diagnose-root diagnose-lp diagnose-device direct device capability untraceable open-port \
    orphan-root orphan-capability none held held-alarm-blocked kept-first kept-again \
    asleft-direct asleft-kept asleft-again; do
    grep -q "hwtest: status $run 0" <<<"$log" || fail "the $run run failed in the guest (${seconds} s)"
done
for run in owned-copy copy-in-users-folder; do
    grep -q "hwtest: status $run 0" <<<"$log" || fail "the $run run failed in the guest (${seconds} s)"
done
# Only the simulated receiver is left to a stranger: status 1, and nothing read.
grep -q "hwtest: status diagnose-stranger 1" <<<"$log" || fail "--diagnose as a stranger did not end with status 1"
grep -q "ioperm: Operation not permitted" <<<"$log" || fail "--diagnose did not give the system's refusal"
grep -q "pin 2 D0" <<<"$log" || fail "--diagnose did not read the registers as pins"
grep -q "not at 0x378 (888)" <<<"$moved" || fail "--diagnose did not warn of the port at 0x278"
# The device named is the one reported on, and no other way is tried.
device_run=$(sed -n '/hwtest: run diagnose-device/,/hwtest: status diagnose-device/p' <<<"$log")
grep -q "^  /dev/parport0: granted" <<<"$device_run" || fail "--diagnose --device did not report on the device"
grep -q "direct port access" <<<"$device_run" && fail "--diagnose --device tried direct access too"
echo "hwtest: every run passed on kernel $release in ${seconds} s"
