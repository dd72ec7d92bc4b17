// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Timer.h"

#include <algorithm>
#include <limits>

namespace tk {
namespace {

constexpr std::int64_t NanosPerMs = 1'000'000;

std::uint64_t nextSerial = 0;

// now + interval, held at the clock's end instead of overflowing.
Nanos deadlineAfter(Nanos now, std::int64_t intervalMs) {
    const std::int64_t room = std::numeric_limits<std::int64_t>::max() - now.count();
    if (intervalMs > room / NanosPerMs)
        return Nanos::max();
    return now + Nanos(intervalMs * NanosPerMs);
}

} // namespace

Timer::Timer(QObject* parent, TimerEngine& engine)
    : QObject(parent), engine_(&engine), serial_(nextSerial++) {
    restart();
}

Timer::~Timer() {
    if (engine_)
        engine_->stop(this);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    restart();
}

void Timer::setInterval(std::int64_t milliseconds) {
    if (milliseconds == intervalMs_)
        return;
    intervalMs_ = milliseconds;
    restart();
}

void Timer::end() {
    ended_ = true;
    restart();
}

void Timer::restart() {
    if (!engine_)
        return;
    if (!running())
        engine_->stop(this);
    else {
        deadline_ = deadlineAfter(engine_->now(), intervalMs_);
        engine_->start(this);
    }
    emit scheduleChanged();
}

std::optional<Nanos> Timer::timeLeft() const {
    if (!engine_ || !running())
        return std::nullopt;
    return std::max(deadline_ - engine_->now(), Nanos(0));
}

// The interval on the engine's clock, held at the clock's end instead of overflowing.
Nanos Timer::period() const {
    if (intervalMs_ > Nanos::max().count() / NanosPerMs)
        return Nanos::max();
    return Nanos(intervalMs_ * NanosPerMs);
}

Nanos Timer::now() const {
    return engine_ ? engine_->now() : tickTime_;
}

void Timer::fire(Nanos now) {
    // A handler earlier in the same dispatch may have stopped this timer.
    if (!running())
        return;
    // Keep to the schedule: the next tick falls on the first slot after now, skipping any
    // that were missed, so late ticks are never delivered twice.
    const Nanos period = this->period();
    const auto missed = (now - deadline_) / period;
    tickTime_ = deadline_ + missed * period;
    deadline_ = deadlineAfter(tickTime_, intervalMs_);
    RaiseFromEventLoop(onTimer, this, notice_);
}

} // namespace tk
