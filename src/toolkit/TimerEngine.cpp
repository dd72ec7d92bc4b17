// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimerEngine.h"

#include "SystemTimers.h"
#include "Timer.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <utility>

namespace tk {

// Keeps the list of running timers and asks the concrete engine for a wake-up at the earliest
// deadline among them. Timers join and leave through start and stop, which rearm that wake-up;
// when it comes, dispatchDue fires what is due and rearms. Timers find their default engine
// through one static pointer, filled on first demand.
TimerEngine*& TimerEngineSetting() {
    static TimerEngine* installed = nullptr;
    return installed;
}

TimerEngine::~TimerEngine() {
    TimerEngine*& installed = TimerEngineSetting();
    if (installed == this)
        installed = nullptr;
    // A timer may outlive its engine; with its pointer cleared, its destructor no longer calls
    // stop here.
    for (Timer* timer : running_)
        timer->engineGone();
}

TimerEngine& TimerEngine::current() {
    TimerEngine*& installed = TimerEngineSetting();
    if (installed == nullptr)
        installed = NewSystemTimerEngine(QCoreApplication::instance());
    return *installed;
}

void TimerEngine::start(Timer* timer) {
    // A restarted timer is already listed and must not be entered twice, but its new deadline
    // still needs the rearm.
    if (std::find(running_.begin(), running_.end(), timer) == running_.end())
        running_.push_back(timer);
    rearm();
}

void TimerEngine::stop(Timer* timer) {
    std::erase(running_, timer);
    rearm();
}

void TimerEngine::rearm() {
    const Timer* earliest = nullptr;
    for (const Timer* timer : running_)
        if (!earliest || timer->deadline() < earliest->deadline())
            earliest = timer;
    if (earliest)
        wakeAt(earliest->deadline(), earliest->period());
    else
        wakeAt(std::nullopt, Nanos::zero());
}

void TimerEngine::dispatchDue() {
    const Nanos t = now();
    // Most wake-ups find one timer due (the monitor's, every millisecond): it fires without
    // the bookkeeping that several need.
    Timer* only = nullptr;
    int dueCount = 0;
    for (Timer* timer : running_)
        if (timer->deadline() <= t && ++dueCount == 1)
            only = timer;
    if (dueCount == 1) {
        // The handler may delete this timer, so the pointer is not used after the call.
        only->fire(t);
        rearm();
        return;
    }
    std::vector<Timer*> due;
    for (Timer* timer : running_)
        if (timer->deadline() <= t)
            due.push_back(timer);
    std::sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) {
        return std::pair(a->deadline(), a->serial()) < std::pair(b->deadline(), b->serial());
    });
    // A handler may stop, restart or delete any timer, this one included.
    std::vector<QPointer<Timer>> guarded(due.begin(), due.end());
    for (const QPointer<Timer>& timer : guarded)
        if (timer && timer->deadline() <= t)
            timer->fire(t);
    rearm();
}

} // namespace tk
