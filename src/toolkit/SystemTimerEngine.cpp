// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemTimerEngine.h"

#include "Error.h"
#include "MonotonicClock.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace tk {
namespace {

timespec toTimespec(Nanos t) {
    constexpr std::int64_t perSecond = 1'000'000'000;
    // A zero it_value would disarm the timer instead of firing at once.
    const std::int64_t ns = std::max<std::int64_t>(t.count(), 1);
    return {static_cast<time_t>(ns / perSecond), static_cast<long>(ns % perSecond)};
}

} // namespace

SystemTimerEngine::SystemTimerEngine(QObject* parent)
    : QObject(parent), fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (fd_ < 0)
        throw Error(tr("The panel's timer could not be created (%1). Close some programs, or "
                       "raise the limit of open files (ulimit -n), and start it again.")
                        .arg(QString::fromLocal8Bit(std::strerror(errno))));
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SystemTimerEngine::onReadable);
}

SystemTimerEngine::~SystemTimerEngine() {
    delete notifier_;
    ::close(fd_);
}

Nanos SystemTimerEngine::now() const {
    return MonotonicNow();
}

// The timerfd is armed with the period of the timer due, so while that timer stays the earliest
// and keeps to its schedule, as the monitor's does every millisecond, its next deadline is
// already the timerfd's next expiry: one system call less a tick.
void SystemTimerEngine::wakeAt(std::optional<Nanos> deadline, Nanos period) {
    if (deadline && expiresNextAt(*deadline, period))
        return;
    itimerspec spec{};
    if (deadline) {
        spec.it_value = toTimespec(*deadline);
        spec.it_interval = toTimespec(period);
    }
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &spec, nullptr);
    armedAt_ = deadline;
    armedPeriod_ = period;
}

// Whether the timerfd as armed expires at `deadline` and at no step of its schedule before it
// that is still to come: the deadline is one of its steps, and no later than the first step
// after now. A step already past has either been read, and then no timer is still due at it,
// or it is waiting to be read and wakes the loop at once.
bool SystemTimerEngine::expiresNextAt(Nanos deadline, Nanos period) const {
    if (!armedAt_ || period != armedPeriod_ || deadline < *armedAt_ ||
        (deadline - *armedAt_) % period != Nanos::zero())
        return false;
    const Nanos t = now();
    return deadline <= t || (deadline - t) <= period;
}

void SystemTimerEngine::onReadable() {
    std::uint64_t expirations = 0;
    if (::read(fd_, &expirations, sizeof expirations) < 0 && errno == EAGAIN)
        return;
    dispatchDue();
}

} // namespace tk
