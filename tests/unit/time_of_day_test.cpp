// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPrinters.h"
#include "TimeOfDay.h"

#include <gtest/gtest.h>

namespace {

// Checks how a time of day is written: hours, minutes and seconds in two digits each, joined by
// the locale's separator. Most tests pass the time and the locale in, and the last one goes
// through the default locale and a replaced clock. The American locale shows that only the
// separator follows the locale, as 21:05:07 keeps its 24-hour form.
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
    // One o'clock has a single hour digit in the Finnish short format, which puts the separator at
    // index 1, as in 1.02.
    EXPECT_EQ(separator, finnish.toString(QTime(1, 2), QLocale::ShortFormat).mid(1, 1));
    EXPECT_EQ(tk::FormatTimeOfDay(QTime(9, 5, 7), finnish),
              "09" + separator + "05" + separator + "07");
    EXPECT_EQ(tk::TimeSeparator(QLocale::c()), ":");
}

// The locale's name also serves as the test's name.
struct SeparatorCase {
    const char* locale;
    const char* separator;
};

class TimeSeparatorOf : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(TimeSeparatorOf, IsTheLocalesOneCharacterOrElseAColon) {
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    // A failure prints the locale's short format, the pattern to compare with the separator
    // expected.
    EXPECT_EQ(tk::TimeSeparator(locale), QString::fromLatin1(GetParam().separator))
        << locale.timeFormat(QLocale::ShortFormat).toStdString();
}

INSTANTIATE_TEST_SUITE_P(TimeOfDay, TimeSeparatorOf,
                         ::testing::Values(SeparatorCase{"C", ":"}, SeparatorCase{"en_US", ":"},
                                           SeparatorCase{"de_DE", ":"}, SeparatorCase{"ru_RU", ":"},
                                           SeparatorCase{"fi_FI", "."}, SeparatorCase{"da_DK", "."},
                                           SeparatorCase{"fr_CA", ":"}),
                         [](const auto& info) { return std::string(info.param.locale); });

// The fallback has to reach the formatted time as well, not just the separator.
TEST(TimeOfDay, ALocaleWithoutASingleSeparatorGetsColons) {
    EXPECT_EQ(tk::FormatTimeOfDay(QTime(21, 5, 7), QLocale(QStringLiteral("fr_CA"))), "21:05:07");
}

TEST(TimeOfDay, ReadsTheWallClockThatIsSet) {
    // TimeOfDay takes no arguments, so the default locale and the clock must both be fixed for the
    // text to be predictable.
    QLocale::setDefault(QLocale::c());
    const tk::ScopedWallClock fixedTime([] { return QTime(13, 0, 1); });
    EXPECT_EQ(tk::TimeOfDay(), "13:00:01");
}

} // namespace
