// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepTimeLeft.h"

#include "SpinEdit.h"
#include "TimeOfDay.h"
#include "Timer.h"

#include <QCoreApplication>
#include <chrono>
#include <utility>

namespace {

using Minutes = std::chrono::minutes;

// Puts the time a sleep timer has left into the spin edit's tooltip and hands the same text to a
// callback. A schedule change refreshes both, as does a second timer that each refresh sets for
// the moment the minute count drops. With no time left to tell, the text is empty and the second
// timer stays off.
constexpr tk::Nanos Minute = Minutes(1);

} // namespace

QString SleepTimeLeftText(QTime now, tk::Nanos left, const QLocale& locale) {
    // Rounds up: 8 min 1 s gives 9, exactly 8 min gives 8.
    const std::int64_t minutes = (left + Minute - tk::Nanos(1)) / Minute;
    // Whole days do not alter the time of day, and what remains fits the int that addMSecs()
    // takes.
    const auto withinADay =
        std::chrono::duration_cast<std::chrono::milliseconds>(left) % std::chrono::hours(24);
    const QTime off = now.addMSecs(static_cast<int>(withinADay.count()));
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return QCoreApplication::translate("SleepTimeLeft", "switches off at %1, in %2 min")
        .arg(two(off.hour()) + tk::TimeSeparator(locale) + two(off.minute()),
             QString::number(minutes));
}

SleepTimeLeft::SleepTimeLeft(tk::Timer& sleep, tk::SpinEdit& delay,
                             std::function<void(const QString&)> show)
    : QObject(&sleep), sleep_(sleep), delay_(delay), show_(std::move(show)),
      tooltip_(delay.toolTip()), minutes_(new tk::Timer(this)) {
    minutes_->setObjectName(QStringLiteral("SleepTimeLeftMinutes"));
    minutes_->setEnabled(false);
    minutes_->onTimer = [this](QObject*) { refresh(); };
    connect(&sleep_, &tk::Timer::scheduleChanged, this, &SleepTimeLeft::refresh);
}

// Again when the count of minutes left next goes down by one, and not before.
void SleepTimeLeft::refresh() {
    const std::optional<tk::Nanos> left = sleep_.timeLeft();
    const QString text =
        left ? SleepTimeLeftText(tk::WallClockSetting()(), *left, QLocale()) : QString();
    delay_.setToolTip(text.isEmpty() ? tooltip_ : tooltip_ + u'\n' + text);
    show_(text);
    minutes_->setEnabled(false);
    if (!left)
        return;
    // Rounded up: a tick a fraction of a millisecond early would find the same count.
    const auto toNextMinute = std::chrono::ceil<std::chrono::milliseconds>(*left % Minute);
    // On a whole minute the remainder is 0 and the count next drops a full 60000 ms later.
    minutes_->setInterval(toNextMinute.count() > 0 ? toNextMinute.count()
                                                   : Minutes(1) / std::chrono::milliseconds(1));
    minutes_->setEnabled(true);
}
