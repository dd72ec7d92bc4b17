#pragma once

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

// Replaces the source of the current time (tests fix it); returns the previous source.
using WallClock = std::function<QTime()>;
WallClock SetWallClock(WallClock clock);

// Reads the time of day from another clock for the life of a scope, then puts back the one
// before.
class ScopedWallClock {
public:
    explicit ScopedWallClock(WallClock clock) : previous_(SetWallClock(std::move(clock))) {}
    ~ScopedWallClock() { SetWallClock(std::move(previous_)); }
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    WallClock previous_;
};

} // namespace tk
