#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The real panel under Wayland: a headless Weston compositor and a private session bus. The
# panel starts on Qt's Wayland plugin and shows its window there; a second start hands over to
# it with the launcher's activation token, and a malformed token is not passed on.
# Usage: wayland-check.sh [BINARY]   (build/dorvikel when not given)
set -euo pipefail
binary=$(realpath "${1:-build/dorvikel}")
source "$(dirname "$0")/private-desktop.sh"
if [[ ${DORVIKEL_IN_SESSION:-} != 1 ]]; then
    for need in weston dbus-run-session dbus-monitor dbus-send; do
        command -v "$need" >/dev/null ||
            { echo "wayland: missing $need (packages weston, dbus)" >&2; exit 1; }
    done
    [[ -n $(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland-*.so' 2>/dev/null) ]] ||
        { echo "wayland: missing Qt's Wayland plugin (package qt6-wayland)" >&2; exit 1; }
    private_session 60 "$binary"
fi

fail() { echo "wayland: $*" >&2; exit 1; }
say() { echo "wayland: $*"; }
waitFor() { # what, command...
    local what=$1; shift
    for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    fail "gave up waiting for $what"
}
run() { # the second start: its status and its standard error, on one line
    local status=0
    timeout 20 "$@" 2>"$runtime/err" >/dev/null || status=$?
    echo "status $status: $(tr '\n' ' ' <"$runtime/err")"
}
expect() { # what, got, wanted (a fixed string the answer holds)
    [[ $2 == *"$3"* ]] || fail "$1: wanted $3, got $2"
    say "$1: $2"
}
# The Wayland requests the panel sent, as its Wayland library traces them. Debian 12's library
# names an object interface@id, Debian 13's interface#id.
trace() { grep -a -c -E "$1" "$runtime/panel.err" || true; }

runtime=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-dorvikel LANG=C.UTF-8
export XDG_CONFIG_HOME=$runtime/config XDG_STATE_HOME=$runtime/state
unset DISPLAY QT_QPA_PLATFORM LC_ALL LC_MESSAGES LANGUAGE XDG_ACTIVATION_TOKEN

weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    --log="$runtime/weston.log" &
waitFor "the compositor" test -S "$runtime/$WAYLAND_DISPLAY"

dbus-monitor --session "type='method_call',interface='org.dorvikel.dorvikel.Panel'" \
    >"$runtime/calls" 2>/dev/null &
waitFor "the monitor" test -s "$runtime/calls"

WAYLAND_DEBUG=client "$binary" --simulate 2>"$runtime/panel.err" &
panel=$!
waitFor "the panel on the bus" name_held org.dorvikel.dorvikel
waitFor "the window on the compositor" grep -a -q -E 'xdg_toplevel[@#][0-9]+\.set_app_id\("org\.dorvikel\.dorvikel"\)' "$runtime/panel.err"
waitFor "the window's first frame" grep -a -q -E 'wl_surface[@#][0-9]+\.attach\(wl_buffer[@#]' "$runtime/panel.err"
say "the window is up: $(grep -a -o -E 'xdg_toplevel[@#][0-9]+\.set_title\([^)]*\)' "$runtime/panel.err" | head -n1)"

expect "a second start with a token" \
    "$(run env XDG_ACTIVATION_TOKEN=dorvikel-token-42 "$binary")" \
    "status 0: dorvikel: a panel is already running in this session; it is brought to the front."
waitFor "the token at the panel" grep -q 'string "dorvikel-token-42"' "$runtime/calls"
say "the running panel was given the token"
# Where the compositor offers xdg_activation_v1, the window passes the token on to it. Neither
# Debian 12's Weston 10 nor Debian 13's Weston 14 offers it (the compositor's list of globals,
# in the panel's trace, has no such name), so on both releases the check ends at the panel.
if grep -a -q '"xdg_activation_v1"' "$runtime/panel.err"; then
    waitFor "the token at the compositor" grep -a -q -E \
        'xdg_activation_v1[@#][0-9]+\.activate\("dorvikel-token-42", wl_surface[@#]' "$runtime/panel.err"
    say "the window asked the compositor for the focus with it"
else
    say "weston $(weston --version | grep -o -E '[0-9.]+$') offers no xdg_activation_v1, so the window cannot use the token here"
fi

expect "a second start with a malformed token" \
    "$(run env XDG_ACTIVATION_TOKEN='bad token' "$binary")" "status 0: "
sleep 0.3
[[ $(grep -c 'string "bad token"' "$runtime/calls") == 0 ]] || fail "the malformed token was passed on"
say "the malformed token was not passed on"
if timeout 10 dbus-send --session --print-reply --dest=org.dorvikel.dorvikel /org/mpris/MediaPlayer2 \
    org.dorvikel.dorvikel.Panel.Activate "string:$(printf 'x\ny')" >/dev/null 2>"$runtime/err"; then
    fail "the panel took a token with a line end"
fi
say "refused: a token with a line end: $(cat "$runtime/err")"

kill -0 "$panel" || fail "the panel ended"
[[ $(trace 'wl_display[@#]1\.error|protocol error') == 0 ]] || fail "a Wayland protocol error: $(grep -a -m1 error "$runtime/panel.err")"
timeout 10 dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.dorvikel \
    /org/mpris/MediaPlayer2 org.mpris.MediaPlayer2.Quit >/dev/null
status=0
timeout 10 tail --pid="$panel" -f /dev/null || fail "the panel did not close on Quit"
wait "$panel" || status=$?
expect "the panel's status after Quit" "$status" 0
said=$(grep -a -v -E '^\[ *[0-9]+\.[0-9]+\]' "$runtime/panel.err" || true)
[[ -z $said ]] || fail "the panel said: $said"
say "all passed"
