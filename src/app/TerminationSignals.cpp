// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

// The signal that closed the window, if one did.
int received = 0;

// The same set is used for blocking and for the signalfd, so the descriptor reports exactly the
// signals held back from their default action.
sigset_t terminationSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

} // namespace

void BlockTerminationSignals() {
    const sigset_t set = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void CloseOnTerminationSignals(QWidget* window) {
    const sigset_t set = terminationSignals();
    const int fd = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd < 0)
        return; // the signals keep their default action
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window, fd] {
        signalfd_siginfo info{};
        // The descriptor does not block, so the loop takes every waiting signal and ends when read
        // has nothing left; of several, the last stays in `received`.
        while (::read(fd, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
            received = static_cast<int>(info.ssi_signo);
            window->close();
        }
    });
    QObject::connect(notifier, &QObject::destroyed, [fd] { ::close(fd); });
}

void EndByTerminationSignal() {
    if (received == 0)
        return;
    // The default action is back before the signal is unblocked, because one still pending would
    // be delivered at that moment. SIGTERM, number 15, then shows in a shell as 143.
    std::signal(received, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, received);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(received);
}
