// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <csignal>
#include <ctime>

namespace io {

// Bounds a blocking system call of the calling thread: once the delay has passed, a one-shot
// timer sends this thread SIGALRM, whose handler does nothing and is installed without
// SA_RESTART, so the call fails with EINTR. The signal is let through for the scope, whatever
// mask the program inherited from its launcher; its previous handling and the thread's mask
// come back when the scope ends. Without a timer (the system has none left) the call is not
// bounded.
class InterruptAfter {
public:
    explicit InterruptAfter(std::chrono::milliseconds delay);
    ~InterruptAfter();
    InterruptAfter(const InterruptAfter&) = delete;
    InterruptAfter& operator=(const InterruptAfter&) = delete;

private:
    struct sigaction previous_ = {};
    sigset_t previousMask_{};
    timer_t timer_{};
    bool armed_ = false;
};

} // namespace io
