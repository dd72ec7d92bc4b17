// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScopedSwap.h"

#include <QLocale>
#include <QString>
#include <QTime>
#include <functional>

namespace tk {

// The locale's time separator: whatever stands between the hours and the minutes of its
// short time format; ':' when the format has none.
QString TimeSeparator(const QLocale& locale);

// "hh:mm:ss" on the 24-hour clock, the locale's separator in place of the colon.
QString FormatTimeOfDay(QTime time, const QLocale& locale);

// The current local time formatted as above.
QString TimeOfDay();

// The source of the current time; changed only through ScopedWallClock (tests fix it).
using WallClock = std::function<QTime()>;
WallClock& WallClockSetting();
using ScopedWallClock = seam::ScopedSwap<WallClock, &WallClockSetting>;

} // namespace tk
