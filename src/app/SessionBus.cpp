// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionBus.h"

#include <QByteArray>
#include <QtGlobal>
#include <sys/stat.h>

namespace {

// Where the library looks when no address is given: the user's bus in the runtime folder.
bool userBusRunning() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat socket = {};
    return !runtime.isEmpty() && stat((runtime + "/bus").constData(), &socket) == 0 &&
           S_ISSOCK(socket.st_mode);
}

} // namespace

void UseNoSessionBusWhereNoneRuns() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && !userBusRunning())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
