// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Event.h"
#include "TimerEngine.h"

#include <QObject>
#include <cstdint>
#include <optional>

namespace tk {

// A timer whose ticks are ordinary events of the loop. Setting Enabled or Interval to the
// value it has does nothing; a real change restarts the count, so the next tick comes one
// full interval later. Intervals are milliseconds in 64 bits, counted exactly on the engine's
// monotonic clock. A tick that falls due while the loop is busy is delivered once, late; the
// next keeps to the original schedule. An interval of 0 raises no ticks. Timers due at the
// same moment tick in the order they were created.
class Timer : public QObject {
    Q_OBJECT

public:
    explicit Timer(QObject* parent, TimerEngine& engine = TimerEngine::current());
    ~Timer() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    std::int64_t interval() const { return intervalMs_; }
    void setInterval(std::int64_t milliseconds);

    // Stops the timer for good, as its form closes: no tick comes again, not even one due at
    // this very moment, whatever Enabled and Interval are set to later.
    void end();

    // Errors of the tick's handler go to this notice instead of the modal report.
    void setErrorNotice(ErrorNotice* notice) { notice_ = notice; }

    // The tick being handled: its slot in the schedule on the engine's clock, kept even when
    // the tick comes late, so ticks are exactly one interval apart unless slots were skipped.
    Nanos tickTime() const { return tickTime_; }
    // This moment on the same clock, so that what happens between ticks is placed among them.
    Nanos now() const;

    // How long until the next tick on the engine's clock; none while the timer does not run.
    std::optional<Nanos> timeLeft() const;

    NotifyEvent onTimer;

signals:
    // Enabled, Interval or the end changed what is due: a count restarted or stopped.
    void scheduleChanged();

private:
    friend class TimerEngine;
    Nanos deadline() const { return deadline_; }
    Nanos period() const;
    bool running() const { return enabled_ && intervalMs_ > 0 && !ended_; }
    std::uint64_t serial() const { return serial_; }
    void restart();
    void fire(Nanos now);
    void engineGone() { engine_ = nullptr; }

    TimerEngine* engine_;
    std::uint64_t serial_;
    bool enabled_ = true;
    bool ended_ = false;
    std::int64_t intervalMs_ = 1000;
    Nanos deadline_{0};
    Nanos tickTime_{0};
    ErrorNotice* notice_ = nullptr;
};

} // namespace tk
