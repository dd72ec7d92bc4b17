// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPrinters.h"
#include "SpinEdit.h"

#include <QApplication>
#include <QFocusEvent>

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class SpinEditTest : public ::testing::Test {
protected:
    // The range comes before the value, so that 10 is set within it. The handler is attached last,
    // which keeps the set-up's own change out of the list.
    SpinEditTest() {
        spin.setGeometry(0, 0, 41, 22);
        spin.setRange(1, 999999);
        spin.setValue(10);
        spin.onChange = [this](QObject*) { seen << spin.text(); };
        other.move(0, 40);
        window.show();
        window.activateWindow();
        spin.setFocus();
    }
    QWidget window;
    tk::SpinEdit spin{&window};
    QLineEdit other{&window};
    // The text as it stood at each onChange, in order.
    QStringList seen;
};

struct ValueCase {
    QString text;
    int value;
};

class SpinValue : public SpinEditTest, public ::testing::WithParamInterface<ValueCase> {};

// setText does not go through the key filter, so value() has to cope with any string at all.
TEST_P(SpinValue, ReadsTheTextAsANumberInRangeOrElseTheMinimum) {
    spin.setText(GetParam().text);
    EXPECT_EQ(spin.value(), GetParam().value);
}

// A number out of range goes to the nearer bound, even when it is too big for a 32-bit int:
// 99999999999 gives 999999 and its negative gives 1. Text that is no number, such as "9-9", gives
// the minimum. Leading spaces are allowed but a trailing one is not, and "$" marks hexadecimal, so
// "$10" is 16.
INSTANTIATE_TEST_SUITE_P(
    SpinEdit, SpinValue,
    ::testing::Values(ValueCase{"10", 10}, ValueCase{"999999", 999999},
                      ValueCase{"1000000", 999999}, ValueCase{"0", 1}, ValueCase{"-5", 1},
                      ValueCase{"", 1}, ValueCase{"-", 1}, ValueCase{"1.5", 1},
                      ValueCase{"9999999999", 999999}, ValueCase{"99999999999", 999999},
                      ValueCase{"-99999999999", 1}, ValueCase{"  99999999999", 999999},
                      ValueCase{"99999999999 ", 1}, ValueCase{"9-9", 1}, ValueCase{"$10", 16}));

// Nothing changes on the press; each release steps once, from 10 to 11, 10 and 9. A held button
// waits 400 ms, then repeats every 100 ms.
TEST_F(SpinEditTest, ItsButtonsStepOnceOnRelease) {
    QTest::mousePress(spin.upButton(), Qt::LeftButton);
    EXPECT_TRUE(seen.isEmpty());
    QTest::mouseRelease(spin.upButton(), Qt::LeftButton);
    QTest::mouseClick(spin.downButton(), Qt::LeftButton);
    QTest::mouseClick(spin.downButton(), Qt::LeftButton);
    EXPECT_EQ(seen, (QStringList{"11", "10", "9"}));
    EXPECT_EQ(spin.upButton()->autoRepeatDelay(), 400);
    EXPECT_EQ(spin.upButton()->autoRepeatInterval(), 100);
}

TEST_F(SpinEditTest, UpAndDownKeysStepWithinTheRange) {
    spin.setValue(999998);
    // Drops what setValue itself may have recorded. Of the two Up presses only the first changes
    // the text, and the one at the limit raises no onChange.
    seen.clear();
    QTest::keyClick(&spin, Qt::Key_Up);
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(seen, QStringList{"999999"});
    spin.setValue(1);
    seen.clear();
    QTest::keyClick(&spin, Qt::Key_Down);
    EXPECT_TRUE(seen.isEmpty());
}

struct StepCase {
    QString typed;
    Qt::Key key;
    QString after;
};

class SpinStep : public SpinEditTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SpinStep, StepsFromTheTypedValuePulledIntoRange) {
    // With everything selected, the typed text replaces the 10.
    spin.selectAll();
    QTest::keyClicks(&spin, GetParam().typed);
    QTest::keyClick(&spin, GetParam().key);
    EXPECT_EQ(spin.text(), GetParam().after);
}

// The step is taken first and the result is then pulled into range: "0" goes up to 1, not 2, and
// 1000005 goes down to 999999, not 999998. Text that is no number counts as the minimum before the
// step, so "-" goes up to 2.
INSTANTIATE_TEST_SUITE_P(SpinEdit, SpinStep,
                         ::testing::Values(StepCase{"0", Qt::Key_Up, "1"},
                                           StepCase{"1000005", Qt::Key_Down, "999999"},
                                           StepCase{"99999999999", Qt::Key_Down, "999999"},
                                           StepCase{"99999999999", Qt::Key_Up, "999999"},
                                           StepCase{"-99999999999", Qt::Key_Up, "1"},
                                           StepCase{"-", Qt::Key_Up, "2"},
                                           StepCase{"41", Qt::Key_Down, "40"}));

// The filter looks at single characters, not at their order, so text that is no number can still
// be typed. The separator is taken from the default locale, as it need not be a point.
TEST_F(SpinEditTest, TypingAcceptsOnlyDigitsSignsAndTheDecimalSeparator) {
    spin.selectAll();
    QTest::keyClicks(&spin, QStringLiteral("a1-+") + QLocale().decimalPoint() + "x");
    EXPECT_EQ(spin.text(), QStringLiteral("1-+") + QLocale().decimalPoint());
}

struct FocusCase {
    QString typed;
    QString after;
};

class SpinFocus : public SpinEditTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(SpinFocus, LosingTheFocusPullsANumberBackIntoRange) {
    spin.selectAll();
    QTest::keyClicks(&spin, GetParam().typed);
    // Sent straight to the control, so the result does not depend on the window being active.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&spin, &leave);
    EXPECT_EQ(spin.text(), GetParam().after);
}

// Only a number out of range is rewritten. A lone "-" stays as typed, although value() reads it as
// 1.
INSTANTIATE_TEST_SUITE_P(SpinEdit, SpinFocus,
                         ::testing::Values(FocusCase{"0", "1"}, FocusCase{"2000000", "999999"},
                                           FocusCase{"-3", "1"}, FocusCase{"25", "25"},
                                           FocusCase{"99999999999", "999999"},
                                           FocusCase{"-99999999999", "1"}, FocusCase{"-", "-"}));

} // namespace
