// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TimerEngine.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTime>
#include <functional>

namespace tk {
class SpinEdit;
class Timer;
} // namespace tk

// "switches off at 23:40, in 9 min": the time of day the sleep timer ends, to the minute as a
// clock shows it then, and the minutes left counted up, so that it never says 0 before it is
// over. The locale gives the separator of the time.
QString SleepTimeLeftText(QTime now, tk::Nanos left, const QLocale& locale);

// While the sleep timer runs, its spin edit's tooltip and the window's status line say when it
// switches off, each minute anew; the spin edit's own text stays the minutes. The time of day
// comes from the toolkit's wall clock.
class SleepTimeLeft : public QObject {
    Q_OBJECT

public:
    // `show` puts the text on the status line, or takes it off with an empty one.
    SleepTimeLeft(tk::Timer& sleep, tk::SpinEdit& delay, std::function<void(const QString&)> show);

private:
    void refresh();

    tk::Timer& sleep_;
    tk::SpinEdit& delay_;
    std::function<void(const QString&)> show_;
    QString tooltip_; // the spin edit's own, without the time left
    tk::Timer* minutes_;
};
