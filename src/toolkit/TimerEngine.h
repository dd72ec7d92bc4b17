// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScopedSwap.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace tk {

class Timer;

using Nanos = std::chrono::nanoseconds;

// Keeps the deadlines of the running timers on one monotonic clock and fires those that are
// due. A concrete engine supplies the clock and the wake-up: the system's, or a manual one
// that tests move by hand.
class TimerEngine {
public:
    TimerEngine() = default;
    TimerEngine(const TimerEngine&) = delete;
    TimerEngine& operator=(const TimerEngine&) = delete;
    virtual ~TimerEngine();

    virtual Nanos now() const = 0;

    // The engine new timers join: the one installed, or else the system's.
    static TimerEngine& current();

protected:
    // Asks for dispatchDue() to be called once the deadline has passed; none: no timer runs.
    // `period` is the interval of the timer due then: a wake-up at each later step of it may
    // come too, until the next call, since that timer will most likely want them.
    virtual void wakeAt(std::optional<Nanos> deadline, Nanos period) = 0;
    // Fires each timer whose deadline has passed, once, however late it is.
    void dispatchDue();

private:
    friend class Timer;
    void start(Timer* timer);
    void stop(Timer* timer);
    void rearm();

    std::vector<Timer*> running_;
};

// The engine installed for timers created from now on. ScopedTimerEngine installs one for a
// scope; otherwise the first timer installs the system's engine for good, and an engine being
// destroyed takes itself out.
TimerEngine*& TimerEngineSetting();

// Installs an engine for the life of a scope.
class ScopedTimerEngine : public seam::ScopedSwap<TimerEngine*, &TimerEngineSetting> {
public:
    explicit ScopedTimerEngine(TimerEngine& engine) : ScopedSwap(&engine) {}
};

} // namespace tk
