// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TimerEngine.h"

#include <QObject>
#include <ctime>
#include <optional>

namespace tk {

// The system's monotonic clock, for a loop run by glib: the engine is a source of glib's main
// context whose wait is cut at the earliest deadline itself, to the nanosecond (the thread's
// timer slack taken to the least), so a tick costs the loop's one wait and nothing more: no
// descriptor to read, no event queued.
class GlibTimerEngine : public QObject, public TimerEngine {
    Q_OBJECT

public:
    explicit GlibTimerEngine(QObject* parent = nullptr);
    ~GlibTimerEngine() override;

    // Whether this thread's event loop is glib's main loop, which the engine must run in.
    static bool CanRunHere();

    Nanos now() const override;

protected:
    bool event(QEvent* event) override;
    void wakeAt(std::optional<Nanos> deadline, Nanos period) override;

private:
    struct Source;
    friend struct Source;

    std::optional<Nanos> deadline_;
    Source* source_;
};

// How long the loop's wait may last: glib's own timeout in milliseconds (negative: none), cut
// short at the earliest deadline an engine asked for; none: wait until something is ready.
std::optional<timespec> WaitBefore(int glibTimeoutMs, std::optional<Nanos> wake, Nanos now);

} // namespace tk
