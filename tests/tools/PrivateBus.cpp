// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateBus.h"

#include <signal.h>

// Runs a bus daemon as a child process and takes the first line it prints as the bus address; the
// child can be frozen in between and is ended with the object.
PrivateBus::PrivateBus() {
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    // Each wait lasts ten seconds at most; if either fails, the address stays empty.
    if (daemon_.waitForStarted(10000) && daemon_.waitForReadyRead(10000))
        address = QString::fromLatin1(daemon_.readLine()).trimmed();
}

PrivateBus::~PrivateBus() {
    // A stopped process does not act on SIGTERM until it is continued, so SIGCONT goes first.
    if (daemon_.processId() > 0)
        ::kill(static_cast<pid_t>(daemon_.processId()), SIGCONT);
    daemon_.terminate();
    daemon_.waitForFinished(5000);
}

void PrivateBus::stop() {
    // A pid of 0 would stop the test's whole process group.
    if (daemon_.processId() > 0)
        ::kill(static_cast<pid_t>(daemon_.processId()), SIGSTOP);
}
