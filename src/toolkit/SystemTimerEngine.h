// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TimerEngine.h"

#include <QObject>

class QSocketNotifier;

namespace tk {

// The system's monotonic clock, woken by a timerfd armed at the earliest deadline on an
// absolute schedule, so that a 1 ms timer keeps its cadence instead of drifting by the
// rounding and slack of relative waits.
class SystemTimerEngine : public QObject, public TimerEngine {
    Q_OBJECT

public:
    explicit SystemTimerEngine(QObject* parent = nullptr);
    ~SystemTimerEngine() override;

    Nanos now() const override;

protected:
    void wakeAt(std::optional<Nanos> deadline, Nanos period) override;

private:
    void onReadable();
    bool expiresNextAt(Nanos deadline, Nanos period) const;

    int fd_;
    // The timerfd's schedule: it expires at `armedAt_` and every `armedPeriod_` after it.
    std::optional<Nanos> armedAt_;
    Nanos armedPeriod_{0};
    QSocketNotifier* notifier_;
};

} // namespace tk
