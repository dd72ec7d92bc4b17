// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeOfDay.h"

#include <QRegularExpression>

namespace tk {
WallClock& WallClockSetting() {
    static WallClock clock = [] { return QTime::currentTime(); };
    return clock;
}

QString TimeSeparator(const QLocale& locale) {
    // The literal text between the first run of hours and the minutes, quotes removed.
    static const QRegularExpression between(QStringLiteral("[hH]+([^hHm]*)m"));
    const auto match = between.match(locale.timeFormat(QLocale::ShortFormat));
    QString separator = match.hasMatch() ? match.captured(1) : QString();
    separator.remove(u'\'');
    // A word or a blank ("21 h 05") is no separator to put between seconds too.
    const bool single =
        separator.size() == 1 && !separator[0].isLetterOrNumber() && !separator[0].isSpace();
    return single ? separator : QStringLiteral(":");
}

QString FormatTimeOfDay(QTime time, const QLocale& locale) {
    // Looked up again only when the locale changes: a data line may be written every tick.
    static QLocale cachedLocale = QLocale::c();
    static QString cachedSeparator = TimeSeparator(cachedLocale);
    if (locale != cachedLocale) {
        cachedLocale = locale;
        cachedSeparator = TimeSeparator(locale);
    }
    const QString& sep = cachedSeparator;
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return two(time.hour()) + sep + two(time.minute()) + sep + two(time.second());
}

QString TimeOfDay() {
    return FormatTimeOfDay(WallClockSetting()(), QLocale());
}

} // namespace tk
