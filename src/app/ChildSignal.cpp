// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildSignal.h"

#include <csignal>

void CollectChildren() {
    // Zeroed, so the flags stay empty: SA_NOCLDWAIT among them would discard the children's
    // statuses even with the default handler.
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(SIGCHLD, &standard, nullptr);
}
