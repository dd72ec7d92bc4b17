# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end checks, which run the real panel apart from the user's desktop.

# Runs the calling script again, with its binary, inside a private session bus for at most so
# many seconds, and ends with its status; the bus daemons' own chatter is left out, the test's
# lines and any failure stay. Returns only inside that session.
# Usage: private_session SECONDS BINARY
private_session() {
    [[ ${DORVIKEL_IN_SESSION:-} == 1 ]] && return 0
    set +e
    DORVIKEL_IN_SESSION=1 timeout "$1" dbus-run-session -- bash "$0" "$2" 2>&1 |
        grep -v -e 'Failed to set fd limit' -e 'atspi.Registry' -e '^dbus-daemon'
    exit "${PIPESTATUS[0]}"
}

# Inside the session: the accessibility bus, a virtual display, a runtime folder of its own and
# the plain C language, all stopped and removed when the script ends.
# Usage: private_desktop NAME   (NAME prefixes the one line said if the display does not start)
private_desktop() {
    runtime=$(mktemp -d)
    trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$runtime"' EXIT
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    exec {displayfd}<> <(:)
    Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    read -r -t 10 -u "$displayfd" number || { echo "$1: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$number XDG_RUNTIME_DIR=$runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8
    # Away from the user's own station list, settings and kept control lines.
    export XDG_CONFIG_HOME=$runtime/config XDG_STATE_HOME=$runtime/state
    unset LC_ALL LC_MESSAGES LANGUAGE QT_QPA_PLATFORM
}

# Whether a name is held on the session bus. Asked of the bus itself, with the bus's own
# client: busctl's status needs systemd's credentials, which a container or a chroot lacks.
# Usage: name_held NAME
name_held() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetNameOwner "string:$1" >/dev/null 2>&1
}
