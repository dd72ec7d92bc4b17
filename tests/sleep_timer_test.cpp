/*
 * Checks the sleep timer: SpeedButton3 arms it, SpeedButton4 disarms it, and SpinEdit1 holds the
 * minutes, 10 unless a test changes them. When the delay has passed, the panel writes PowerOff to
 * the control port and closes its window. The tests move time on with advance() instead of
 * waiting, and several look one millisecond before the end and again at it, so that a delay wrong
 * by a single millisecond shows.
 */
#include "Colors.h"
#include "PanelFixture.h"
#include "io.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr auto Minute = std::chrono::minutes(1);

class SleepTimer : public PanelTest {
protected:
    SleepTimer() {
        show();
        // The monitor's own ticks are not under test here.
        form->Timer1->setEnabled(false);
    }
    void arm() { click(form->SpeedButton3); }
    void disarm() { click(form->SpeedButton4); }
    // Closing only hides the form, which still exists, so a test can go on reading its controls
    // afterwards.
    bool closed() const { return !form->isVisible(); }
};

TEST_F(SleepTimer, SwitchesOffAndClosesWhenTheDelayHasPassed) {
    click(form->SpeedButton6);
    arm();
    EXPECT_TRUE(form->SpeedButton3->latched());
    EXPECT_FALSE(form->SpeedButton4->latched());
    EXPECT_EQ(form->SpinEdit1->color(), tk::clLime());
    // Drops what the clicks above put on the port, so that the comparisons below see only what the
    // timer does.
    forgetTraffic();
    advance(10 * Minute - 1ms);
    EXPECT_FALSE(closed());
    EXPECT_TRUE(port.ops.empty());
    advance(1ms);
    EXPECT_TRUE(closed());
    EXPECT_EQ(port.ops, std::vector<PortOp>{Wrote(io::ControlPort, io::PowerOff)});
}

TEST_F(SleepTimer, SwitchesOffWhateverThePowerButtonSays) {
    arm();
    forgetTraffic();
    advance(10 * Minute);
    EXPECT_EQ(port.writes(), std::vector<PortOp>{Wrote(io::ControlPort, io::PowerOff)});
    // SpeedButton6 was never pressed here and its tag stays 0, yet the switch-off byte was sent.
    EXPECT_EQ(form->SpeedButton6->tag(), 0);
}

TEST_F(SleepTimer, ChangingTheMinutesWhileArmedRestartsTheCount) {
    arm();
    advance(5 * Minute);
    form->SpinEdit1->setFocus();
    QTest::keyClick(form->SpinEdit1, Qt::Key_Up);
    ASSERT_EQ(form->SpinEdit1->text(), "11");
    // The full 11 minutes run from the change, so the window closes 16 minutes after arming; a
    // count that merely grew longer would have ended after 6 more.
    advance(11 * Minute - 1ms);
    EXPECT_FALSE(closed());
    advance(1ms);
    EXPECT_TRUE(closed());
}

TEST_F(SleepTimer, DisarmingDropsTheCount) {
    arm();
    advance(9 * Minute);
    disarm();
    EXPECT_EQ(form->SpinEdit1->color(), tk::clWindow());
    // With the 9 minutes before, this passes the 10 at which a count still running would have
    // closed the window.
    advance(3 * Minute);
    arm();
    advance(10 * Minute - 1ms);
    EXPECT_FALSE(closed());
    advance(1ms);
    EXPECT_TRUE(closed());
}

TEST_F(SleepTimer, PressingOnWhileArmedKeepsTheCountRunning) {
    arm();
    advance(6 * Minute);
    arm();
    EXPECT_TRUE(form->SpeedButton3->latched());
    // The window closes 6 + 4 minutes after the first press; had the second press restarted the
    // count, it would need 6 more.
    advance(4 * Minute);
    EXPECT_TRUE(closed());
}

struct MinutesCase {
    QString text;
    // 64 bits wide, because 999999 minutes are 59,999,940,000 ms, far beyond a 32-bit integer.
    std::int64_t delayMs;
};

class SleepMinutes : public SleepTimer, public ::testing::WithParamInterface<MinutesCase> {};

TEST_P(SleepMinutes, TheSpinTextGivesTheDelay) {
    form->SpinEdit1->setText(GetParam().text);
    EXPECT_EQ(form->Timer2->interval(), GetParam().delayMs);
}

// Numbers are held between 1 and 999999 minutes, even those too large for 32 bits, and text that
// is not a whole number counts as 1 minute.
INSTANTIATE_TEST_SUITE_P(SleepTimer, SleepMinutes,
                         ::testing::Values(MinutesCase{"11", 660'000}, MinutesCase{"1", 60'000},
                                           MinutesCase{"", 60'000}, MinutesCase{"-", 60'000},
                                           MinutesCase{"1.5", 60'000}, MinutesCase{"0", 60'000},
                                           MinutesCase{"-7", 60'000},
                                           MinutesCase{"999999", 59'999'940'000},
                                           MinutesCase{"5000000", 59'999'940'000},
                                           MinutesCase{"99999999999", 59'999'940'000},
                                           MinutesCase{"-99999999999", 60'000}));

// Found by the model fuzzer: with "0" typed in the spin edit, destroying the window moved the
// focus out of it and ran the handler of a window already half destroyed.
TEST_F(SleepTimer, ClosingTheWindowWithAnOutOfRangeDelayTypedRunsNoHandler) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::mouseClick(form->SpinEdit1, Qt::LeftButton);
    // Selects the old text so that the typed "0" replaces it; otherwise it would be added to the
    // digits already there.
    QTest::keyClick(form->SpinEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form->SpinEdit1, QStringLiteral("0"));
    bool raised = false;
    // Set after the typing, so that only a change raised by closing or destroying the form is
    // noticed.
    form->SpinEdit1->onChange = [&raised](QObject*) { raised = true; };
    form->close();
    form.reset();
    EXPECT_FALSE(raised);
}

TEST_F(SleepTimer, TheLongestDelayIsCountedExactly) {
    form->SpinEdit1->setText(QStringLiteral("999999"));
    arm();
    advance(std::chrono::milliseconds(59'999'940'000 - 1));
    EXPECT_FALSE(closed());
    advance(1ms);
    EXPECT_TRUE(closed());
}

TEST_F(SleepTimer, ANonNumberCountsAsOneMinute) {
    form->SpinEdit1->setText(QStringLiteral("-"));
    arm();
    advance(Minute);
    EXPECT_TRUE(closed());
}

} // namespace
