// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelFixture.h"
#include "SleepTimeLeft.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "StatusLine.h"
#include "Timer.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The panel with a wall clock that goes with the timers' clock, from 23:30:45.
class SleepTimeShown : public PanelTest {
protected:
    // Timer1 is stopped so that its ticks stay out of the time the tests advance. The tooltip is
    // saved before arming, as the base text that the sleep time is added to and later removed
    // from.
    SleepTimeShown() {
        show();
        form->Timer1->setEnabled(false);
        form->showPortWay(QStringLiteral("simulated"), QString());
        plainTooltip = form->SpinEdit1->toolTip();
    }

    QString tooltip() const { return form->SpinEdit1->toolTip(); }
    QString line() const { return form->StatusLine->text(); }
    // Select-all makes the first digit replace the old text instead of adding to it. The digits
    // arrive one by one, so "30" passes through "3".
    void typeMinutes(const QString& minutes) {
        QTest::mouseClick(form->SpinEdit1, Qt::LeftButton);
        QTest::keyClick(form->SpinEdit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form->SpinEdit1, minutes);
    }

    // Worked out anew at each call from the timers' clock, so advance() moves both together. As a
    // member it is in place before the constructor's body shows the window. QTime wraps at
    // midnight, which the test that passes it relies on.
    tk::ScopedWallClock followingTime{
        [this] { return QTime(23, 30, 45).addMSecs(static_cast<int>(timers.now() / 1ms)); }};
    QString plainTooltip;
};

// Ten minutes from 23:30:45 is 23:40:45, shown as 23:40 because the seconds are dropped.
TEST_F(SleepTimeShown, TheTooltipAndTheLineSayWhenItSwitchesOffWhileItIsArmed) {
    EXPECT_EQ(line(), "Port: simulated");
    click(form->SpeedButton3);
    EXPECT_EQ(tooltip(), plainTooltip + "\nswitches off at 23:40, in 10 min");
    EXPECT_EQ(line(), "switches off at 23:40, in 10 min · Port: simulated");
    EXPECT_EQ(form->SpinEdit1->text(), "10");
    click(form->SpeedButton4);
    EXPECT_EQ(tooltip(), plainTooltip);
    EXPECT_EQ(line(), "Port: simulated");
}

// The minutes left are counted up: the count goes down one as each whole minute is reached,
// and says 1 until the very end.
TEST_F(SleepTimeShown, TheMinutesLeftGoDownAsEachMinuteEnds) {
    click(form->SpeedButton3);
    // One millisecond short of a minute leaves 9 min 1 ms, which counts up to 10. At exactly 9 min
    // left the text says 9.
    advance(1min - 1ms);
    EXPECT_EQ(line(), "switches off at 23:40, in 10 min · Port: simulated");
    advance(1ms);
    EXPECT_EQ(line(), "switches off at 23:40, in 9 min · Port: simulated");
    // 9 min 30 s have now passed, and the 30 s left count as 1 min. The spin edit still holds the
    // delay that was set, not the time left.
    advance(8min + 30s);
    EXPECT_EQ(tooltip(), plainTooltip + "\nswitches off at 23:40, in 1 min");
    EXPECT_EQ(form->SpinEdit1->text(), "10");
}

// At 23:35:45 the typed 30 gives 00:05:45 on the next day. Each digit changes the delay, and the
// count from the last one stands.
TEST_F(SleepTimeShown, NewMinutesWhileArmedCountFromNow) {
    click(form->SpeedButton3);
    advance(5min);
    typeMinutes(QStringLiteral("30"));
    EXPECT_EQ(line(), "switches off at 00:05, in 30 min · Port: simulated");
    EXPECT_EQ(form->SpinEdit1->text(), "30");
}

struct TimeLeftCase {
    QTime now;
    // Held in nanoseconds, so that even 1ns left still counts as a minute.
    tk::Nanos left;
    const char* locale;
    QString text;
};

class SleepTimeLeftTexts : public ::testing::TestWithParam<TimeLeftCase> {};

TEST_P(SleepTimeLeftTexts, SayTheMinuteOfTheClockAndTheMinutesCountedUp) {
    const TimeLeftCase& c = GetParam();
    EXPECT_EQ(SleepTimeLeftText(c.now, c.left, QLocale(QString::fromLatin1(c.locale))), c.text);
}

// The clock time is cut to the minute while the minutes left are rounded up: 23:30:45 plus 9 min
// 30 s is 23:40:15, shown as 23:40, in 10 min. Beyond a day the clock wraps without naming the
// day, but the minutes go on to 1441. The locale changes only how the time is written.
INSTANTIATE_TEST_SUITE_P(
    SleepTimeLeft, SleepTimeLeftTexts,
    ::testing::Values(
        TimeLeftCase{QTime(23, 30, 45), 9min + 30s, "en_GB", "switches off at 23:40, in 10 min"},
        TimeLeftCase{QTime(23, 31, 15), 9min, "en_GB", "switches off at 23:40, in 9 min"},
        TimeLeftCase{QTime(23, 39, 59), 1ns, "en_GB", "switches off at 23:39, in 1 min"},
        TimeLeftCase{QTime(23, 59, 0), 2min, "en_GB", "switches off at 00:01, in 2 min"},
        TimeLeftCase{QTime(8, 0, 0), 0ns, "en_GB", "switches off at 08:00, in 0 min"},
        TimeLeftCase{QTime(8, 0, 0), 24h + 1min, "en_GB", "switches off at 08:01, in 1441 min"},
        TimeLeftCase{QTime(21, 4, 0), 1min, "fi_FI", "switches off at 21.05, in 1 min"}));

} // namespace
