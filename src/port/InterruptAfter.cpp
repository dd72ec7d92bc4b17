// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "InterruptAfter.h"

#include <pthread.h>
#include <unistd.h>

namespace io {
namespace {

void interrupt(int) {}

} // namespace

InterruptAfter::InterruptAfter(std::chrono::milliseconds delay) {
    struct sigaction action = {};
    action.sa_handler = interrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, &previous_);
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    pthread_sigmask(SIG_UNBLOCK, &alarm, &previousMask_);

    // Sent to this thread alone: another thread taking it would leave the call asleep.
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = SIGALRM;
    event._sigev_un._tid = gettid();
    if (timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0)
        return;
    armed_ = true;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(delay);
    itimerspec when{};
    when.it_value.tv_sec = seconds.count();
    when.it_value.tv_nsec = std::chrono::nanoseconds(delay - seconds).count();
    if (when.it_value.tv_sec <= 0 && when.it_value.tv_nsec <= 0)
        when.it_value.tv_nsec = 1; // a zero time would disarm the timer, not fire it at once
    timer_settime(timer_, 0, &when, nullptr);
}

InterruptAfter::~InterruptAfter() {
    if (armed_)
        timer_delete(timer_);
    sigaction(SIGALRM, &previous_, nullptr);
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

} // namespace io
