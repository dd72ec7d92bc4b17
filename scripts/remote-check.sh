#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The panel from outside its window, end to end: the real binary with --simulate on a virtual
# display inside a private session bus, driven as the desktop's media controls (dbus-send,
# playerctl) and as scripts (a second dorvikel with commands) drive it.
# Usage: remote-check.sh [BINARY]   (build/dorvikel when not given)
set -euo pipefail
binary=$(realpath "${1:-build/dorvikel}")
source "$(dirname "$0")/private-desktop.sh"
if [[ ${DORVIKEL_IN_SESSION:-} != 1 ]]; then
    for need in dbus-run-session dbus-monitor dbus-send playerctl Xvfb /usr/libexec/at-spi-bus-launcher; do
        command -v "$need" >/dev/null ||
            { echo "remote: missing $need (packages dbus, playerctl, xvfb, at-spi2-core)" >&2; exit 1; }
    done
    private_session 180 "$binary"
fi

private_desktop remote

fail() { echo "remote: $*" >&2; exit 1; }
say() { echo "remote: $*"; }
# A call on the panel's object: the reply's values on one line, as dbus-send prints them.
send() { # bus name, interface.method, arguments...
    timeout 10 dbus-send --session --print-reply "--dest=$1" /org/mpris/MediaPlayer2 "${@:2}" |
        tail -n +2 | tr -s ' \n' ' '
}
player=org.mpris.MediaPlayer2.dorvikel
get() { send $player org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player "string:$1"; }
call() { send $player "org.mpris.MediaPlayer2.Player.$1" >/dev/null; }
panel() { send org.dorvikel.dorvikel "org.dorvikel.dorvikel.Panel.$1" "${@:2}"; }
expect() { # what, got, wanted (a fixed string the answer holds)
    [[ $2 == *"$3"* ]] || fail "$1: wanted $3, got $2"
    say "$1: $2"
}
waitFor() { # what, command...
    local what=$1; shift
    for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    fail "gave up waiting for $what"
}
# Runs dorvikel; its status and its standard error, on one line.
run() {
    local status=0
    timeout 20 "$binary" "$@" 2>"$runtime/err" >/dev/null || status=$?
    echo "status $status: $(tr '\n' ' ' <"$runtime/err")"
}

"$binary" --simulate 2>"$runtime/panel.err" &
first=$!
waitFor "the panel on the bus" name_held org.dorvikel.dorvikel
dbus-monitor --session "type='signal',path='/org/mpris/MediaPlayer2',member='PropertiesChanged'" \
    >"$runtime/signals" 2>/dev/null &
waitFor "the monitor" test -s "$runtime/signals"

expect "status at start" "$(get PlaybackStatus)" 'variant string "Stopped"'
quit() { send $player org.mpris.MediaPlayer2.Quit >/dev/null; }
call PlayPause
expect "status after PlayPause" "$(get PlaybackStatus)" 'variant string "Playing"'
call Next
expect "metadata after Next" "$(get Metadata)" 'string "xesam:title" variant string "Хит FM"'

expect "a second start" "$(run)" "status 0: dorvikel: a panel is already running"
expect "a second start with --simulate" "$(run --simulate)" "status 2: dorvikel: a panel is already running"
# A station list or a recording sets up a new panel too: told, never dropped without a word.
expect "a second start with --stations" "$(run --stations "$runtime/none")" \
    "status 2: dorvikel: a panel is already running"
expect "a second start with --record" "$(run --record "$runtime/trace.vcd")" \
    "status 2: dorvikel: a panel is already running"
[[ ! -e $runtime/trace.vcd ]] || fail "a second start with --record wrote $runtime/trace.vcd"
expect "a second start with --trace" "$(run --trace)" "status 2: dorvikel: a panel is already running"
expect "--station Классик" "$(run --station Классик)" "status 0: "
expect "metadata after --station" "$(get Metadata)" \
    'string "mpris:trackid" variant object path "/org/dorvikel/dorvikel/code/58" ) dict entry( string "xesam:title" variant string "Классик"'
log=$(/usr/bin/python3 tests/e2e/panel_log.py)
expect "the panel's log" "$(tail -n1 <<<"$log")" "   радио  Классик"
expect "--station Маяк" "$(run --station Маяк)" "status 2: dorvikel: there is no station 'Маяк'"
expect "--tune 300" "$(run --tune 300)" "status 2: dorvikel: --tune needs a code from 0 to 255"

expect "--power off" "$(run --power off)" "status 0: "
expect "status after --power off" "$(get PlaybackStatus)" 'variant string "Stopped"'
expect "--power on" "$(run --power on)" "status 0: "
expect "--power on again" "$(run --power on)" "status 0: "
expect "status after --power on twice" "$(get PlaybackStatus)" 'variant string "Playing"'

# Malformed calls: refused, and nothing changes.
for bad in "Tune string:57" "Tune int32:300" "PickStation int32:3" "SetPower string:on" "Explode"; do
    # shellcheck disable=SC2086
    if panel $bad 2>"$runtime/err"; then
        fail "the call $bad was taken"
    fi
    say "refused: $bad: $(cat "$runtime/err")"
done
huge=$(head -c 100000 /dev/zero | tr '\0' 'x')
panel PickStation "string:$huge" 2>"$runtime/err" &&
    fail "a huge station name was taken"
say "refused: PickStation with 100000 characters: $(cat "$runtime/err")"
expect "metadata after the malformed calls" "$(get Metadata)" 'variant string "Классик"'
expect "status after the malformed calls" "$(get PlaybackStatus)" 'variant string "Playing"'

# The desktop's view, as its media controls read it.
expect "playerctl status" "$(timeout 10 playerctl -p dorvikel status)" "Playing"
metadata=$(timeout 10 playerctl -p dorvikel metadata)
[[ $metadata == *"xesam:title"*"Классик"* ]] || fail "playerctl metadata: $metadata"
say "playerctl metadata:"
printf '%s\n' "$metadata" | sed 's/^/remote:   /'

# Each change of status was told once: Playing, then Stopped and Playing; the second
# --power on wrote nothing, so told nothing.
sleep 0.5
told=$(grep -A1 'string "PlaybackStatus"' "$runtime/signals" | grep -o 'string "[A-Z][a-z]*"' |
    grep -v PlaybackStatus | tr '\n' ' ')
expect "status changes told" "$told" 'string "Playing" string "Stopped" string "Playing" '
[[ $told == 'string "Playing" string "Stopped" string "Playing" ' ]] || fail "status told more often: $told"

quit
status=0
timeout 10 tail --pid="$first" -f /dev/null || fail "the panel did not close on Quit"
wait "$first" || status=$?
expect "the panel's status after Quit" "$status" 0

# With no panel running, a start with commands starts one and tells it.
"$binary" --simulate --station 2 --power on 2>"$runtime/panel.err" &
second=$!
waitFor "the new panel on the bus" name_held org.dorvikel.dorvikel
expect "a new panel told its commands" "$(get Metadata)" 'variant string "Мелодия"'
expect "and switched on" "$(get PlaybackStatus)" 'variant string "Playing"'

# A media key held until the log is full, and on: each call refused with its failure, no box.
/usr/bin/python3 tests/e2e/calls_on_a_full_log.py
expect "--station 3 on a full log" "$(run --station 3)" \
    "status 1: dorvikel: the running panel could not carry out the command (PickStation failed: RichEdit line insertion error)"
expect "status on a full log" "$(get PlaybackStatus)" 'variant string "Playing"'
quit
timeout 10 tail --pid="$second" -f /dev/null || fail "the new panel did not close on Quit"
say "all passed"
