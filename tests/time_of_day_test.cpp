/*
 * Checks how a time of day becomes text: two digits each for hours, minutes and seconds, joined by
 * the locale's separator. Fixed times and locales go straight to the formatter; the last test
 * instead puts a stopped clock in place.
 */
#include "QtPrinters.h"
#include "TimeOfDay.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeOfDay, IsTwoDigitsEachOnThe24HourClock) {
    EXPECT_EQ(tk::FormatTimeOfDay(QTime(9, 5, 7), QLocale::c()), "09:05:07");
    EXPECT_EQ(tk::FormatTimeOfDay(QTime(0, 0, 0), QLocale::c()), "00:00:00");
    EXPECT_EQ(tk::FormatTimeOfDay(QTime(23, 59, 59), QLocale::c()), "23:59:59");
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(tk::FormatTimeOfDay(QTime(21, 5, 7), american), "21:05:07");
}

TEST(TimeOfDay, UsesTheLocalesTimeSeparator) {
    const QLocale finnish(QLocale::Finnish, QLocale::Finland);
    const QString separator = tk::TimeSeparator(finnish);
    // Finnish short format gives a one-digit hour, as in "1.02", so index 1 holds the separator.
    EXPECT_EQ(separator, finnish.toString(QTime(1, 2), QLocale::ShortFormat).mid(1, 1));
    EXPECT_EQ(tk::FormatTimeOfDay(QTime(9, 5, 7), finnish),
              "09" + separator + "05" + separator + "07");
    EXPECT_EQ(tk::TimeSeparator(QLocale::c()), ":");
}

TEST(TimeOfDay, ReadsTheWallClockThatIsSet) {
    QLocale::setDefault(QLocale::c());
    const tk::WallClock previous = tk::SetWallClock([] { return QTime(13, 0, 1); });
    EXPECT_EQ(tk::TimeOfDay(), "13:00:01");
    // The clock outlives this test, so the earlier one goes back.
    tk::SetWallClock(previous);
}

} // namespace
